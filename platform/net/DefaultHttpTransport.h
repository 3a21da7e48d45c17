#pragma once
// The transport HttpClient speaks through unless given another: libcurl on
// the desktop (CurlTransport), the browser's fetch in the browser build
// (FetchTransport).

#include <memory>

#include "platform/net/HttpClient.h"

namespace puntos {

std::unique_ptr<HttpTransport> MakeDefaultHttpTransport();

}  // namespace puntos
