#pragma once
// Asio.h: the one place the server includes Boost.Asio and Boost.Beast, with the
// short namespace names the server code uses. <utility> comes first because Boost
// 1.74's awaitable.hpp uses std::exchange without including it.

#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace puntos::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

}  // namespace puntos::server
