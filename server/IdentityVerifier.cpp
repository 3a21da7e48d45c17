/*
 * Settles what an ID token is worth with one blocking libcurl POST. The constructor builds the
 * lookup address once; each Verify call then makes its own handle, header list and buffers and
 * only reads url_ and timeout_. Its checks run from transport to content: a transfer that fails or
 * a status of 500 and up gives kUnavailable, while other statuses but 200, and 200 answers without
 * a usable user, give kInvalid.
 */
#include "server/IdentityVerifier.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

namespace puntos::server {

namespace {

std::size_t Append(char* data, std::size_t size, std::size_t n, void* out) {
  auto* text = static_cast<std::string*>(out);
  // Returning less than was offered makes libcurl abort the transfer, so Verify answers
  // kUnavailable. The cap is on the total: with 1,048,000 bytes held, 576 more still fit and 577
  // do not.
  if (text->size() + size * n > 1 << 20) return 0;  // an answer this large is no lookup answer
  text->append(data, size * n);
  return size * n;
}

std::string Escape(CURL* curl, const std::string& text) {
  char* e = curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size()));
  std::string out = e ? e : "";
  curl_free(e);
  return out;
}

}  // namespace

IdentityVerifier::IdentityVerifier(std::string base, std::string key, std::chrono::milliseconds timeout)
    : timeout_(timeout) {
  static std::once_flag once;
  // libcurl's global set-up must run once, before the first handle, even when several verifiers
  // are built.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  while (!base.empty() && base.back() == '/') base.pop_back();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  url_ = base + "/identitytoolkit.googleapis.com/v1/accounts:lookup?key=" + (curl ? Escape(curl.get(), key) : key);
}

Verification IdentityVerifier::Verify(std::string_view token) {
  using Outcome = Verification::Outcome;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return {Outcome::kUnavailable, {}};
  // The token goes into the body through the JSON writer, so it is always escaped.
  const std::string body = nlohmann::json{{"idToken", std::string(token)}}.dump();
  std::string answer;
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> hold(headers, curl_slist_free_all);
  CURL* c = curl.get();
  // libcurl keeps pointers to headers, body and answer, not copies, so they must outlive
  // curl_easy_perform. With redirects off, a 3xx reaches the status check and is refused.
  const CURLcode set[] = {
      curl_easy_setopt(c, CURLOPT_URL, url_.c_str()),
      curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers),
      curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str()),
      curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size())),
      curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Append),
      curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer),
      curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count())),
      curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L),
      curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L),
  };
  for (CURLcode rc : set) {
    if (rc != CURLE_OK) return {Outcome::kUnavailable, {}};
  }
  if (!headers || curl_easy_perform(c) != CURLE_OK) return {Outcome::kUnavailable, {}};
  long status = 0;
  if (curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) return {Outcome::kUnavailable, {}};
  if (status >= 500) return {Outcome::kUnavailable, {}};
  if (status != 200) return {Outcome::kInvalid, {}};
  // Without exceptions, malformed text parses to a discarded value, which fails is_object.
  const nlohmann::json j = nlohmann::json::parse(answer, nullptr, false);
  if (!j.is_object() || !j.contains("users") || !j["users"].is_array() || j["users"].empty()) {
    return {Outcome::kInvalid, {}};
  }
  // On const json, operator[] needs a key that exists, hence contains before each lookup.
  const nlohmann::json& user = j["users"][0];
  if (!user.is_object() || !user.contains("localId") || !user["localId"].is_string()) return {Outcome::kInvalid, {}};
  std::string uid = user["localId"].get<std::string>();
  if (uid.empty()) return {Outcome::kInvalid, {}};
  // The name is optional: without it the token is still valid and nombre stays empty.
  std::string nombre;
  if (user.contains("displayName") && user["displayName"].is_string()) nombre = user["displayName"].get<std::string>();
  return {Outcome::kValid, std::move(uid), std::move(nombre)};
}

}  // namespace puntos::server
