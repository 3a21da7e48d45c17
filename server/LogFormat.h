#pragma once
// LogFormat: how a log line is written: as it stands ("puntos-server: ..."), or as one
// JSON object a line for log collectors: {"time": UTC, "level": "info"|"error",
// "service": "puntos-server", "message": the line without its "puntos-server: " prefix}.

#include <string>

namespace puntos::server {

std::string FormatLog(const std::string& line, bool json, bool error = false);

}  // namespace puntos::server
