/*
 * Checks the two steps from device settings to a game language: which environment variable
 * supplies the locale, and which code its language part maps to. The first table passes locale
 * strings straight through LenguaDeLocale and CodigoDeLengua and sets no variables. The second
 * sets the three variables through LocaleEnv and checks what LenguaDelDispositivo makes of them.
 */
#include "Tavix/idioma/IdiomaDispositivo.h"

#include <gtest/gtest.h>

#include "LocaleEnv.h"

namespace puntos {
namespace {

struct CasoLocale {
  const char* locale;
  const char* codigo;  // the game's code, or "" when none
};

class LocaleACodigo : public ::testing::TestWithParam<CasoLocale> {};

TEST_P(LocaleACodigo, MapsTheLocaleLanguage) {
  // One expected value covers two kinds of miss: "C" names no language, and "nl_NL.UTF-8" names
  // one without a code. Both must end as "".
  EXPECT_EQ(CodigoDeLengua(LenguaDeLocale(GetParam().locale)), GetParam().codigo) << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, LocaleACodigo,
    ::testing::Values(CasoLocale{"es_ES.UTF-8", "ES"}, CasoLocale{"es_MX", "ES"}, CasoLocale{"en_US.UTF-8", "EN"},
                      CasoLocale{"en_GB@euro", "EN"}, CasoLocale{"ar_EG.UTF-8", "AR"}, CasoLocale{"it_IT", "IT"},
                      CasoLocale{"de_DE.UTF-8", "DE"}, CasoLocale{"de", "DE"}, CasoLocale{"DE_at", "DE"},
                      CasoLocale{"fr_CA.UTF-8", "FR"}, CasoLocale{"fr-FR", "FR"}, CasoLocale{"id_ID.UTF-8", "ID"},
                      CasoLocale{"in_ID", "ID"}, CasoLocale{"pt_BR.UTF-8", "PT"}, CasoLocale{"pt_PT", "PT"},
                      // Languages the game lacks, and values naming none.
                      CasoLocale{"nl_NL.UTF-8", ""}, CasoLocale{"tr_TR", ""}, CasoLocale{"ast_ES", ""},
                      CasoLocale{"C", ""}, CasoLocale{"C.UTF-8", ""}, CasoLocale{"POSIX", ""}, CasoLocale{"", ""},
                      CasoLocale{"e", ""}, CasoLocale{"../de_DE", ""}, CasoLocale{"español", ""}));

struct CasoEntorno {
  // In these three fields null leaves the variable unset, while "" sets it to an empty string.
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  // The lower-case language part, not the game's code: "de_DE.UTF-8" gives "de" here, where the
  // first table expects "DE".
  const char* lengua;
};

class EntornoDelDispositivo : public ::testing::TestWithParam<CasoEntorno> {};

// LC_ALL wins over LC_MESSAGES, which wins over LANG; empty counts as unset.
TEST_P(EntornoDelDispositivo, FirstNonEmptyVariableWins) {
  const CasoEntorno& c = GetParam();
  // Has to be built before the call below and outlive it, since its destructor puts the previous
  // values back.
  testing::LocaleEnv env(c.lcAll, c.lcMessages, c.lang);
  EXPECT_EQ(LenguaDelDispositivo(), c.lengua);
}

INSTANTIATE_TEST_SUITE_P(Orden, EntornoDelDispositivo,
                         ::testing::Values(CasoEntorno{"fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "fr"},
                                           CasoEntorno{nullptr, "de_DE.UTF-8", "es_ES.UTF-8", "de"},
                                           CasoEntorno{"", "", "es_ES.UTF-8", "es"},
                                           CasoEntorno{nullptr, nullptr, "pt_BR", "pt"},
                                           // A set "C" stops the search: the program runs without a language.
                                           CasoEntorno{"C", "de_DE.UTF-8", "es_ES.UTF-8", ""},
                                           CasoEntorno{nullptr, nullptr, nullptr, ""}));

}  // namespace
}  // namespace puntos
