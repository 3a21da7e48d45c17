#pragma once
// ServerOptions: the settings of puntos-server, from command-line flags, else from
// environment variables, else defaults. The identity service's API key has no default:
// it is a setting of each installation.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace puntos::server {

struct ServerOptions {
  std::string address = "127.0.0.1";
  unsigned short port = 8080;
  std::string database = "puntos-server.db";  // a SQLite file, or a postgresql:// URI
  std::string databaseRead;                   // PostgreSQL URI for reads (standbys); empty: database
  int dbPool = 16;                            // PostgreSQL connections per instance
  std::string salas;                          // rooms file; the default is set by the caller
  std::string identityBase = "http://127.0.0.1:9099";
  std::string apiKey;
  int threads = 0;                       // worker threads for writes; 0: 64
  int tokenTtl = 60;                     // seconds an accepted token is trusted without asking again
  int identityLookups = 32;              // identity look-ups at once
  int maxConnections = 0;                // open connections at most; 0: as many as the descriptors allow
  int maxConnectionsPerIp = 64;          // open connections from one client address; 0: no cap
  int adminPort = -1;                    // health and metrics on 127.0.0.1:adminPort; -1: none, 0: any free port
  bool logJson = false;                  // log lines as JSON objects
  int boardsPerAccount = 3;              // boards of a room one account may create, unless the room says; 0: any
  int writeRate = 20;                    // writes a second per account (twice that at once); 0: no limit
  int writeRatePerIp = 100;              // writes a second per client address (twice at once); 0: no limit
  std::vector<std::string> corsOrigins;  // browser origins allowed to call; none by default
  bool help = false;

  using Env = std::function<const char*(const char*)>;
  // The options, or the message of the first bad flag or value.
  static std::variant<ServerOptions, std::string> Parse(int argc, const char* const* argv, const Env& env,
                                                        std::string defaultSalas);
  // The --help text.
  static std::string Usage();
};

}  // namespace puntos::server
