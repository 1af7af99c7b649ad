// libcurl easy-handle setup shared by the HTTP client and the asset updater.
#include "framework/net/http_transfer.h"

#include <algorithm>

#include <curl/curl.h>

#include <type_traits>

#include "framework/runtime/application.h"

namespace fw {
namespace {

// curl_easy_setopt is variadic, so a mismatched callback signature could go unnoticed; onProgress
// is declared with std::int64_t because the header does not include curl.
static_assert(std::is_same_v<curl_off_t, std::int64_t>, "progress callback signature");
// libcurl may write up to CURL_ERROR_SIZE bytes into errorBuffer_, whose 256 is spelled out in the
// header.
static_assert(CURL_ERROR_SIZE <= 256, "error buffer size");

// Rounds to the nearest millisecond, so 0.25 gives 250. Zero and negative values give 0, which
// means no limit for the total timeout but libcurl's own default for the connect timeout.
long toMillis(double seconds) {
  return seconds > 0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0;
}

bool isHttps(const std::string& url) {
  return url.size() >= 8 && curl_strnequal(url.c_str(), "https://", 8);
}

}  // namespace

HttpTransfer::HttpTransfer(HttpTransferOptions options, Sink sink)
    : options_(std::move(options)), sink_(std::move(sink)) {
  curl_ = curl_easy_init();
  if (curl_) configure();
}

HttpTransfer::~HttpTransfer() {
  // The handle goes first because it still refers to the header list, which libcurl does not copy.
  if (curl_) curl_easy_cleanup(curl_);
  curl_slist_free_all(headerList_);
}

void HttpTransfer::configure() {
  curl_easy_setopt(curl_, CURLOPT_URL, options_.url.c_str());
  // Keeps libcurl from using signals for timeouts, which is unsafe with transfers running on
  // worker threads.
  curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(curl_, CURLOPT_USERAGENT, Application::userAgent().c_str());
  // Only web protocols, and never a redirect from https down to plain http.
  curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl_, CURLOPT_REDIR_PROTOCOLS_STR, isHttps(options_.url) ? "https" : "http,https");
  curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl_, CURLOPT_MAXREDIRS, 3L);
  // Verification is libcurl's default; it is set here so no caller can lose it.
  curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.caFile.empty()) curl_easy_setopt(curl_, CURLOPT_CAINFO, options_.caFile.c_str());
  curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, toMillis(options_.connectTimeout));
  curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, toMillis(options_.totalTimeout));
  if (options_.stallSeconds > 0) {
    // At least 1, since a limit of 0 would turn the stall check off.
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, options_.lowSpeedBytes));
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, options_.stallSeconds);
  }
  // Compressed replies are decoded before the cap is applied, so the cap bounds what we hold.
  curl_easy_setopt(curl_, CURLOPT_ACCEPT_ENCODING, "");
  if (options_.post) {
    curl_easy_setopt(curl_, CURLOPT_POST, 1L);
    // The explicit size lets a body contain NUL bytes. libcurl keeps only the pointer given below,
    // so options_.body must stay unchanged until the transfer ends.
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.body.size()));
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, options_.body.c_str());
  }
  for (const auto& line : options_.headers) headerList_ = curl_slist_append(headerList_, line.c_str());
  if (headerList_) curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headerList_);
  curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &HttpTransfer::onWrite);
  curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::onProgress);
  curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl_, CURLOPT_PRIVATE, this);
}

// The cap is enforced here rather than with CURLOPT_MAXFILESIZE, which chunked replies bypass:
// the bytes up to the cap are kept and the transfer stops.
std::size_t HttpTransfer::onWrite(char* data, std::size_t size, std::size_t count, void* self) {
  auto* t = static_cast<HttpTransfer*>(self);
  std::size_t n = size * count;
  // Cannot wrap, as received_ never passes the cap. With a cap of 10, 8 received and 5 arriving,
  // room is 2: two bytes are kept, overCap_ is set and the 0 returned makes libcurl stop with a
  // write error. A body of exactly 10 passes.
  std::size_t room = t->options_.maxBodyBytes - t->received_;
  std::size_t take = n <= room ? n : room;
  bool accepted = t->sink_ ? t->sink_(data, take) : (t->body_.append(data, take), true);
  t->received_ += take;
  if (!accepted) t->sinkFailed_ = true;
  if (take < n) t->overCap_ = true;
  return accepted && take == n ? n : 0;
}

int HttpTransfer::onProgress(void* self, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t,
                             std::int64_t) {
  auto* t = static_cast<HttpTransfer*>(self);
  // Runs before the flag is read, so a cancel() made inside the callback stops the transfer at
  // this same check.
  if (t->progress_) t->progress_(dlNow, dlTotal);
  return t->cancelled_ ? 1 : 0;
}

HttpResponse::Result HttpTransfer::perform() {
  if (!curl_) return finish(CURLE_FAILED_INIT);
  return finish(curl_easy_perform(curl_));
}

// Moves the collected body out, so call it once per transfer.
HttpResponse::Result HttpTransfer::finish(int curlCode) {
  HttpResponse::Result result;
  result.transportCode = curlCode;
  if (curl_) curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &result.statusCode);
  result.truncated = overCap_;
  result.body = std::move(body_);
  // The cap and the sink are tested before curlCode because both end as the same libcurl write
  // error, whose text would hide the real cause.
  if (overCap_) {
    result.errorText = "reply body larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
  } else if (sinkFailed_) {
    result.errorText = "could not store the reply body";
  } else if (curlCode != CURLE_OK) {
    result.errorText = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(static_cast<CURLcode>(curlCode));
  } else if (result.statusCode < 200 || result.statusCode >= 300) {
    result.errorText = "HTTP status " + std::to_string(result.statusCode);
  }
  return result;
}

}  // namespace fw
