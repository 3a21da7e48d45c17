/*
 * Runs HTTP transfers on one worker thread. Start puts a job in queued_ and wakes the worker. Run
 * takes the queued jobs, turns each into a Transfer that holds its easy handle, buffers and
 * callback, and keeps it in a map until curl reports the end, when the outcome goes to the
 * callback on the worker thread. The mutex guards queued_ and stopping_; the easy handles belong
 * to the worker alone.
 */
#include "platform/net/CurlTransport.h"
#include "platform/net/DefaultHttpTransport.h"

#include <curl/curl.h>

#include <cmath>
#include <map>
#include <mutex>

namespace puntos {

namespace {

// libcurl's process-wide set-up, done once before the first handle.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long Millis(double seconds) { return static_cast<long>(std::llround(seconds * 1000)); }

}  // namespace

// One running transfer: its easy handle and what it collects.
struct CurlTransport::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::function<void(HttpOutcome)> done;
  std::string text;
  std::string statusLine;
  char error[CURL_ERROR_SIZE] = {};

  // The easy handle goes first because it still refers to the header list, which curl does not
  // copy. A transfer added to the multi handle must be removed from it before this runs.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    static_cast<Transfer*>(self)->text.append(data, size * count);
    return size * count;
  }
  // Keeps the last status line ("HTTP/1.1 200 OK") without its line break.
  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    std::string_view line(data, size * count);
    // An interim answer brings a status line of its own, so "HTTP/1.1 100 Continue" followed by
    // "HTTP/1.1 200 OK" leaves the second.
    if (line.starts_with("HTTP/")) {
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
      static_cast<Transfer*>(self)->statusLine = std::string(line);
    }
    return size * count;
  }
};

CurlTransport::CurlTransport() {
  InitCurlOnce();
  multi_ = curl_multi_init();
  // Started last, because Run reads multi_ at once.
  worker_ = std::thread([this] { Run(); });
}

CurlTransport::~CurlTransport() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Without the wakeup the join could wait out the worker's poll, up to a second. The multi handle
  // is freed after the join, when the worker no longer uses it.
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlTransport::Start(HttpRequest request, std::function<void(HttpOutcome)> done) {
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(Job{std::move(request), std::move(done)});
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlTransport::Run() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  std::map<CURL*, std::unique_ptr<Transfer>> running;

  for (;;) {
    std::deque<Job> jobs;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      // Swapping out the whole queue leaves the mutex free while callbacks run, so a callback may
      // call Start.
      jobs.swap(queued_);
    }

    for (Job& job : jobs) {
      auto t = std::make_unique<Transfer>();
      t->done = std::move(job.done);
      t->body = std::move(job.request.body);
      t->easy = curl_easy_init();
      CURL* e = t->easy;
      if (!e) {
        HttpOutcome failed;
        failed.transportError = "could not make a transfer";
        t->done(std::move(failed));
        continue;
      }
      curl_easy_setopt(e, CURLOPT_URL, job.request.url.c_str());
      curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(job.request.timeoutSeconds));
      // A 30 s request gets 10000 ms to connect, a 2 s request 2000 ms.
      curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(Millis(job.request.timeoutSeconds), 10000L));
      curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
      curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
      curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
      curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
      curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
      switch (job.request.method) {
        case HttpMethod::Get: curl_easy_setopt(e, CURLOPT_HTTPGET, 1L); break;
        case HttpMethod::Post: curl_easy_setopt(e, CURLOPT_POST, 1L); break;
        case HttpMethod::Put: curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT"); break;
        case HttpMethod::Delete: curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE"); break;
      }
      if (job.request.method != HttpMethod::Get) {
        // curl keeps this pointer without copying, so the body lives in the Transfer, whose heap
        // address stays the same when the unique_ptr moves into the map. Setting the fields makes
        // the request a POST, but the custom verb above still replaces the word sent for PUT and
        // DELETE. The explicit size lets a body hold zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
      }
      // No "Expect: 100-continue" round trip for larger bodies.
      t->headers = curl_slist_append(t->headers, "Expect:");
      for (const auto& [name, value] : job.request.headers) {
        // "Name;" is curl's form for a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t->headers = curl_slist_append(t->headers, line.c_str());
      }
      curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
      curl_multi_add_handle(multi, e);
      running.emplace(e, std::move(t));
    }

    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = running.find(msg->easy_handle);
      if (it == running.end()) continue;
      std::unique_ptr<Transfer> t = std::move(it->second);
      running.erase(it);
      curl_multi_remove_handle(multi, t->easy);
      HttpOutcome outcome;
      if (msg->data.result == CURLE_OK) {
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &outcome.status);
        outcome.statusLine = std::move(t->statusLine);
        outcome.text = std::move(t->text);
      } else {
        outcome.transportError = t->error[0] ? t->error : curl_easy_strerror(msg->data.result);
      }
      t->done(std::move(outcome));
    }
    // Sleeps until a socket is ready, a curl timer is due, a wakeup comes or a second passes. A
    // wakeup sent before the poll begins ends it at once, so a job queued since the swap is not
    // left waiting.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }

  // Cancelled: the transfers go without a word.
  for (auto& [easy, t] : running) curl_multi_remove_handle(multi, easy);
}

std::unique_ptr<HttpTransport> MakeDefaultHttpTransport() { return std::make_unique<CurlTransport>(); }

}  // namespace puntos
