// Idle-number arithmetic (add, multiply, compare, normalise, text round trip)
// against long double on the same values. Each loop works through 1024
// prepared values so that no single value is cached.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Tavix/economia/unidadesIDLE.h"

namespace puntos {
namespace {

// Times the operations in pairs: one benchmark reads the idle numbers and its twin reads the long
// double equivalents at the same index, so both halves of a pair see the same magnitudes in the
// same order. The shared table is built by the first call to Datos(), which the benchmarks make
// before their timed loop. Two-operand benchmarks combine an element with its neighbour, and the
// modulo joins the last to the first: index 1023 pairs with 0.
constexpr std::size_t kValores = 1024;

struct Valores {
  std::vector<unidadesIDLE> idle;
  std::vector<long double> largos;
  Valores() {
    // The fixed seed gives both columns the same contents on every run with a given standard
    // library, so timings can be compared between runs.
    std::mt19937_64 azar(42);
    std::uniform_real_distribution<double> base(100, 99999);
    std::uniform_int_distribution<int> exp(0, 100);
    for (std::size_t i = 0; i < kValores; ++i) {
      unidadesIDLE u(base(azar), exp(azar));
      idle.push_back(u);
      // Derived from the fields u holds after construction, not from the numbers drawn, so the two
      // columns agree whatever the constructor does to its arguments.
      largos.push_back(static_cast<long double>(u.v_base) * std::pow(1000.0L, u.v_exponente));
    }
  }
};

const Valores& Datos() {
  static const Valores v;
  return v;
}

void BM_IdleSumar(benchmark::State& state) {
  const auto& v = Datos().idle;
  std::size_t i = 0;
  for (auto _ : state) {
    // DoNotOptimize keeps the otherwise unused sum from being removed by the optimiser.
    benchmark::DoNotOptimize(v[i % kValores] + v[(i + 1) % kValores]);
    ++i;
  }
}
BENCHMARK(BM_IdleSumar);

void BM_LongDoubleSumar(benchmark::State& state) {
  const auto& v = Datos().largos;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v[i % kValores] + v[(i + 1) % kValores]);
    ++i;
  }
}
BENCHMARK(BM_LongDoubleSumar);

void BM_IdleMultiplicar(benchmark::State& state) {
  const auto& v = Datos().idle;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v[i % kValores] * v[(i + 1) % kValores]);
    ++i;
  }
}
BENCHMARK(BM_IdleMultiplicar);

void BM_LongDoubleMultiplicar(benchmark::State& state) {
  const auto& v = Datos().largos;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v[i % kValores] * v[(i + 1) % kValores]);
    ++i;
  }
}
BENCHMARK(BM_LongDoubleMultiplicar);

void BM_IdleComparar(benchmark::State& state) {
  const auto& v = Datos().idle;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v[i % kValores] < v[(i + 1) % kValores]);
    ++i;
  }
}
BENCHMARK(BM_IdleComparar);

void BM_LongDoubleComparar(benchmark::State& state) {
  const auto& v = Datos().largos;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v[i % kValores] < v[(i + 1) % kValores]);
    ++i;
  }
}
BENCHMARK(BM_LongDoubleComparar);

// Normalising a base six digits too long (two steps), the common case after
// an addition or a multiplication.
void BM_IdleNormalizar(benchmark::State& state) {
  const auto& v = Datos().idle;
  std::size_t i = 0;
  for (auto _ : state) {
    // The exponent stays as it was while the base grows by 1e6; building u is part of the measured
    // time.
    unidadesIDLE u(v[i % kValores].v_base * 1e6, v[i % kValores].v_exponente);
    benchmark::DoNotOptimize(unidadesIDLE::calcularNotacion(u));
    ++i;
  }
}
BENCHMARK(BM_IdleNormalizar);

// The long double counterpart of normalising: splitting a value into its
// thousand-groups and leading part.
void BM_LongDoubleNormalizar(benchmark::State& state) {
  const auto& v = Datos().largos;
  std::size_t i = 0;
  for (auto _ : state) {
    const long double x = v[i % kValores] * 1e6L;
    // Leaves a leading part from 1000 to just under a million: 5e9 has log10 of about 9.7, a third
    // of that floors to 3, so grupos is 2 and the result 5000. Below 1000 the formula would go
    // negative, hence the 0.
    const int grupos = x >= 1000 ? static_cast<int>(std::floor(std::log10(x) / 3)) - 1 : 0;
    benchmark::DoNotOptimize(x / std::pow(1000.0L, grupos));
    ++i;
  }
}
BENCHMARK(BM_LongDoubleNormalizar);

void BM_IdleTextoIdaYVuelta(benchmark::State& state) {
  const auto& v = Datos().idle;
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string texto = unidadesIDLE::toStringText(v[i % kValores]);
    benchmark::DoNotOptimize(unidadesIDLE::fromStringText(texto));
    ++i;
  }
}
BENCHMARK(BM_IdleTextoIdaYVuelta);

void BM_LongDoubleTextoIdaYVuelta(benchmark::State& state) {
  const auto& v = Datos().largos;
  std::size_t i = 0;
  for (auto _ : state) {
    char buf[64];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, v[i % kValores]);
    long double leido = 0;
    // to_chars writes no terminating null, so fin marks where the text ends.
    std::from_chars(buf, fin, leido);
    benchmark::DoNotOptimize(leido);
    ++i;
  }
}
BENCHMARK(BM_LongDoubleTextoIdaYVuelta);

}  // namespace
}  // namespace puntos
