/*
 * Builds the server's options from defaults, environment variables and command-line flags, in that
 * order, so a later source overwrites an earlier one. One table ties a flag and its variable to a
 * single setter, which gives both sources the same checks. The first refused value ends the parse
 * with a message in place of the options. Rules that involve several options are checked last,
 * once both sources are merged.
 */
#include "server/ServerOptions.h"

#include <charconv>
#include <string_view>

namespace puntos::server {

namespace {

// Accepts a whole decimal number only: "80a" fails because parsing stops before the end, and "", "
// 80" and "+80" fail at the first character. A number outside lo to hi is still written to out, so
// callers use out only after a true result.
bool Number(std::string_view text, long lo, long hi, long& out) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && out >= lo && out <= hi;
}

}  // namespace

// The defaults here are plain text, not taken from the fields, so a changed default or a new
// option needs its line edited by hand.
std::string ServerOptions::Usage() {
  return "Usage: puntos-server [options]\n"
         "The Puntos game server (HTTP/1.1, JSON).\n\n"
         "  --address ADDR        address to listen on      (PUNTOS_SERVER_ADDRESS, default 127.0.0.1)\n"
         "  --port N              port, 0 for any free one  (PUNTOS_SERVER_PORT, default 8080)\n"
         "  --db PATH|URI         SQLite database file, or a PostgreSQL URI postgresql://USER@HOST:PORT/DB\n"
         "                        (or postgres://, any libpq URI)  (PUNTOS_SERVER_DB, default puntos-server.db)\n"
         "                        Several hosts, for a cluster: postgresql://USER@H1,H2,H3/DB?port=P1,P2,P3\n"
         "                        &target_session_attrs=read-write (writes follow the primary)\n"
         "  --db-read URI         PostgreSQL URI for VerJuego and the lists, e.g. the same hosts with\n"
         "                        target_session_attrs=prefer-standby  (PUNTOS_SERVER_DB_READ, default: --db)\n"
         "  --db-pool N           PostgreSQL connections    (PUNTOS_SERVER_DB_POOL, default 16; as many again\n"
         "                        for --db-read)\n"
         "  --salas PATH          rooms file (JSON)         (PUNTOS_SERVER_SALAS, default server/salas.json)\n"
         "  --identity-base URL   identity service address  (PUNTOS_IDENTITY_BASE, default http://127.0.0.1:9099)\n"
         "  --api-key KEY         identity service API key  (PUNTOS_IDENTITY_API_KEY, required)\n"
         "  --threads N           threads for writes        (PUNTOS_SERVER_THREADS, default 64)\n"
         "  --token-ttl S         seconds a token is trusted (PUNTOS_SERVER_TOKEN_TTL, default 60)\n"
         "  --identity-lookups N  identity look-ups at once (PUNTOS_SERVER_IDENTITY_LOOKUPS, default 32)\n"
         "  --max-connections N   open connections at most (PUNTOS_SERVER_MAX_CONNECTIONS, default: as\n"
         "                        many as the descriptor limit allows, less a reserve for the store\n"
         "                        and the identity look-ups; the soft limit is raised to the hard one)\n"
         "  --max-connections-per-ip N  open connections from one client address, 0 for no cap\n"
         "                        (PUNTOS_SERVER_MAX_CONNECTIONS_PER_IP, default 64; behind a proxy\n"
         "                        every client has the proxy's address)\n"
         "  --admin-port N        /healthz, /readyz and /metrics on 127.0.0.1:N, 0 for any free port\n"
         "                        (PUNTOS_SERVER_ADMIN_PORT, default none)\n"
         "  --log-format F        text or json: one JSON object a line (PUNTOS_SERVER_LOG_FORMAT,\n"
         "                        default text)\n"
         "  --boards-per-account N  boards of a room one account may create, unless the room's\n"
         "                        max_tableros_por_jugador says otherwise; 0 for any number\n"
         "                        (PUNTOS_SERVER_BOARDS_PER_ACCOUNT, default 3)\n"
         "  --write-rate N        writes (moves, new boards and games) a second per account, twice\n"
         "                        that at once; beyond, 429 with Retry-After; 0 for no limit\n"
         "                        (PUNTOS_SERVER_WRITE_RATE, default 20)\n"
         "  --write-rate-per-ip N the same per client address (PUNTOS_SERVER_WRITE_RATE_PER_IP,\n"
         "                        default 100)\n"
         "  --cors-origins LIST   browser origins allowed to call the server, comma-separated,\n"
         "                        e.g. https://juego.example  (PUNTOS_SERVER_CORS_ORIGINS, default none)\n"
         "  --help                this text\n"
         "Flags win over environment variables. SIGINT or SIGTERM stops the server cleanly.\n";
}

// Returns either the options or a message for the user. defaultSalas holds unless the environment
// or a flag names another rooms file, and env may be empty, in which case no variable is read.
std::variant<ServerOptions, std::string> ServerOptions::Parse(int argc, const char* const* argv, const Env& env,
                                                              std::string defaultSalas) {
  ServerOptions o;
  o.salas = std::move(defaultSalas);
  // One option: set stores a value into o and returns false to refuse it. It may have changed o by
  // then, which does no harm because a refusal abandons o.
  struct Setting {
    const char* flag;
    const char* var;
    std::function<bool(std::string_view)> set;
  };
  const Setting settings[] = {
      {"--address", "PUNTOS_SERVER_ADDRESS",
       [&](std::string_view v) {
         // Copies the text, so the options don't depend on argv or the environment staying alive.
         // The empty case arises from a flag such as "--address=", since an empty variable is
         // skipped before it gets here.
         o.address = v;
         return !v.empty();
       }},
      {"--port", "PUNTOS_SERVER_PORT",
       [&](std::string_view v) {
         long n = 0;
         if (!Number(v, 0, 65535, n)) return false;
         // The range check above makes the cast lossless; the int casts in the other setters rely
         // on their upper bounds in the same way.
         o.port = static_cast<unsigned short>(n);
         return true;
       }},
      {"--db", "PUNTOS_SERVER_DB",
       [&](std::string_view v) {
         o.database = v;
         return !v.empty();
       }},
      {"--db-read", "PUNTOS_SERVER_DB_READ",
       [&](std::string_view v) {
         o.databaseRead = v;
         return !v.empty();
       }},
      {"--db-pool", "PUNTOS_SERVER_DB_POOL",
       [&](std::string_view v) {
         long n = 0;
         if (!Number(v, 1, 1024, n)) return false;
         o.dbPool = static_cast<int>(n);
         return true;
       }},
      {"--salas", "PUNTOS_SERVER_SALAS",
       [&](std::string_view v) {
         o.salas = v;
         return !v.empty();
       }},
      {"--identity-base", "PUNTOS_IDENTITY_BASE",
       [&](std::string_view v) {
         o.identityBase = v;
         return !v.empty();
       }},
      {"--api-key", "PUNTOS_IDENTITY_API_KEY",
       [&](std::string_view v) {
         o.apiKey = v;
         // An empty key is let through here and caught by the check at the end, so "--api-key="
         // discards a key from the environment and is then refused unless help was asked for.
         return true;
       }},
      {"--threads", "PUNTOS_SERVER_THREADS",
       [&](std::string_view v) {
         long n = 0;
         if (!Number(v, 1, 1024, n)) return false;
         o.threads = static_cast<int>(n);
         return true;
       }},
      {"--token-ttl", "PUNTOS_SERVER_TOKEN_TTL",
       [&](std::string_view v) {
         long n = 0;
         if (!Number(v, 1, 86400, n)) return false;
         o.tokenTtl = static_cast<int>(n);
         return true;
       }},
      {"--max-connections", "PUNTOS_SERVER_MAX_CONNECTIONS",
       [&](std::string_view v) {
         long n = 0;
         if (!Number(v, 1, 10'000'000, n)) return false;
         o.maxConnections = static_cast<int>(n);
         return true;
       }},
      {"--max-connections-per-ip", "PUNTOS_SERVER_MAX_CONNECTIONS_PER_IP",
       [&](std::string_view v) {
         long n = 0;
         // 0 is allowed here, unlike for --max-connections, because it means no cap.
         if (!Number(v, 0, 10'000'000, n)) return false;
         o.maxConnectionsPerIp = static_cast<int>(n);
         return true;
       }},
      {"--admin-port", "PUNTOS_SERVER_ADMIN_PORT",
       [&](std::string_view v) {
         long n = 0;
         // 0 asks for any free port, so it can't also stand for having no admin port.
         if (!Number(v, 0, 65535, n)) return false;
         o.adminPort = static_cast<int>(n);
         return true;
       }},
      {"--log-format", "PUNTOS_SERVER_LOG_FORMAT",
       [&](std::string_view v) {
         // The match is exact, so "JSON" is refused.
         if (v != "text" && v != "json") return false;
         o.logJson = v == "json";
         return true;
       }},
      {"--boards-per-account", "PUNTOS_SERVER_BOARDS_PER_ACCOUNT",
       [&](std::string_view v) {
         long n = 0;
         if (!Number(v, 0, 1'000'000, n)) return false;
         o.boardsPerAccount = static_cast<int>(n);
         return true;
       }},
      {"--write-rate", "PUNTOS_SERVER_WRITE_RATE",
       [&](std::string_view v) {
         long n = 0;
         if (!Number(v, 0, 1'000'000, n)) return false;
         o.writeRate = static_cast<int>(n);
         return true;
       }},
      {"--write-rate-per-ip", "PUNTOS_SERVER_WRITE_RATE_PER_IP",
       [&](std::string_view v) {
         long n = 0;
         if (!Number(v, 0, 1'000'000, n)) return false;
         o.writeRatePerIp = static_cast<int>(n);
         return true;
       }},
      {"--cors-origins", "PUNTOS_SERVER_CORS_ORIGINS",
       [&](std::string_view v) {
         // A flag's list replaces the one from the environment instead of adding to it; an empty
         // "--cors-origins=" therefore leaves no origins.
         o.corsOrigins.clear();
         while (!v.empty()) {
           const std::size_t comma = v.find(',');
           std::string_view one = v.substr(0, comma);
           // Without a comma the piece above is all of v, and v becomes empty to end the loop.
           // "A," gives just A, while "A,,B" gives an empty piece in the middle, which the scheme
           // test refuses.
           v = comma == std::string_view::npos ? std::string_view() : v.substr(comma + 1);
           while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
           while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
           // An origin is scheme://host[:port], without a path or a trailing slash.
           if (!(one.starts_with("http://") || one.starts_with("https://")) ||
               one.find('/', 8) != std::string_view::npos) {
             // The search from index 8 passes over the slashes of the scheme itself, so one found
             // there belongs to a path or is trailing.
             return false;
           }
           o.corsOrigins.emplace_back(one);
         }
         return true;
       }},
      {"--identity-lookups", "PUNTOS_SERVER_IDENTITY_LOOKUPS",
       [&](std::string_view v) {
         long n = 0;
         if (!Number(v, 1, 1024, n)) return false;
         o.identityLookups = static_cast<int>(n);
         return true;
       }},
  };
  for (const Setting& s : settings) {
    // A variable set to the empty string counts as unset and keeps the default.
    if (const char* v = env ? env(s.var) : nullptr; v && *v) {
      if (!s.set(v)) return std::string("bad value of ") + s.var;
    }
  }
  // Starts at 1 to skip the program name. A repeated flag is simply set again, so its last value
  // wins.
  for (int k = 1; k < argc; ++k) {
    std::string_view arg = argv[k];
    // Tested before the split at "=", so "--help=x" is an unknown option. The loop goes on
    // afterwards, and a bad argument further along is still reported.
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      continue;
    }
    std::string_view value;
    bool inline_value = false;
    // Splits at the first "=" only, so a value may hold more of them: "--db=X?a=b" gives the flag
    // "--db" and the value "X?a=b".
    if (auto eq = arg.find('='); eq != std::string_view::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inline_value = true;
    }
    const Setting* match = nullptr;
    for (const Setting& s : settings) {
      // Compares whole names, so "--db" never matches "--db-read" and abbreviations are unknown
      // options.
      if (arg == s.flag) match = &s;
    }
    if (!match) return "unknown option " + std::string(arg) + " (see --help)";
    // Tests the flag rather than an empty value, because "--cors-origins=" has a value, an empty
    // one, and must not swallow the next argument.
    if (!inline_value) {
      if (k + 1 >= argc) return std::string(arg) + " needs a value";
      // Takes the next argument whatever it looks like, and moves k past it: in "--port --db",
      // "--db" becomes the port's value and is refused as no number.
      value = argv[++k];
    }
    if (!match->set(value)) return "bad value for " + std::string(arg);
  }
  const auto postgres = [](std::string_view u) {
    return u.starts_with("postgresql://") || u.starts_with("postgres://");
  };
  // Checked only now because the two may come from different sources, such as --db from a variable
  // and --db-read from a flag. The scheme must be in lower case.
  if (!o.databaseRead.empty() && (!postgres(o.databaseRead) || !postgres(o.database)))
    return std::string("--db-read needs --db and --db-read to be PostgreSQL URIs");
  // Asking for help excuses the missing key, so the usage text can be had before anything is
  // configured.
  if (!o.help && o.apiKey.empty())
    return std::string("the identity service's API key is required: --api-key or PUNTOS_IDENTITY_API_KEY");
  return o;
}

}  // namespace puntos::server
