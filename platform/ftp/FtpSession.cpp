/*
 * Runs FTP operations through one libcurl easy handle kept for the whole session, so later
 * operations reuse the logged-in connection. Each public operation resolves its path against
 * current_, fills a Request and hands it to Perform. Perform sets the options, runs the transfer,
 * and turns libcurl's code and the server's last reply into an FtpErrorKind with a detail text for
 * people. connected_ records whether the live connection is known to be logged in. Abort sets a
 * flag that the progress callback and every later Perform obey.
 */
#include "platform/ftp/FtpSession.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/NetworkLayer.h"
#include "platform/TextMode.h"

namespace platform {

namespace {

// The server's replies during one operation, as libcurl passes them on line by line.
struct ReplyLog {
  // Code and text of the last reply line that began with three digits. Later lines overwrite
  // earlier ones, so after an operation they hold its final reply.
  int code = 0;
  std::string line;
  bool loggedIn = false;  // a "230" reply came: the login went through on a new connection
};

std::size_t OnReplyLine(char* data, std::size_t size, std::size_t count, void* userData) {
  auto& log = *static_cast<ReplyLog*>(userData);
  std::string_view line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  const bool hasCode = line.size() >= 3 && std::all_of(line.begin(), line.begin() + 3, [](char c) {
                         return std::isdigit(static_cast<unsigned char>(c)) != 0;
                       });
  if (hasCode) {
    // A continuation line such as "230-Welcome" counts too, since only the first three characters
    // are checked.
    log.code = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
    log.line = std::string(line);
    if (log.code == 230) log.loggedIn = true;
  }
  // Answering less than the full count would make libcurl fail the transfer.
  return size * count;
}

std::size_t DiscardBody(char*, std::size_t size, std::size_t count, void*) {
  return size * count;
}

// A download held in memory, bounded: past the limit the transfer is stopped.
struct DownloadSink {
  std::string* bytes = nullptr;
  std::size_t maxBytes = 0;  // 0: no bound
  bool overLimit = false;
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* userData) {
  auto& sink = *static_cast<DownloadSink*>(userData);
  const std::size_t n = size * count;
  // Example: a limit of 100 with 90 bytes held and a 20-byte block gives 110, over the limit. A
  // download of exactly the limit passes.
  if (sink.maxBytes != 0 && sink.bytes->size() + n > sink.maxBytes) {
    sink.overLimit = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  sink.bytes->append(data, n);
  return n;
}

// The reply the server gave to one command sent by the request (a quoted SIZE, for one).
struct CommandWatch {
  std::string command;  // the start of the command line, e.g. "SIZE "
  bool sent = false;
  int code = 0;
};

// Debug callback. An outgoing command line arms the watch only when it begins with `command`, and
// any other command disarms it. The first final reply after it (three digits and a space, not a
// "213-" continuation) gives the code. libcurl requires the answer 0.
int OnTraffic(CURL*, curl_infotype type, char* data, std::size_t size, void* userData) {
  auto& watch = *static_cast<CommandWatch*>(userData);
  const std::string_view text(data, size);
  if (type == CURLINFO_HEADER_OUT) {
    watch.sent = !watch.command.empty() && text.substr(0, watch.command.size()) == watch.command;
  } else if (type == CURLINFO_HEADER_IN && watch.sent && text.size() >= 4 && text[3] == ' ' &&
             std::all_of(text.begin(), text.begin() + 3,
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
    watch.code = (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0');
    watch.sent = false;
  }
  return 0;
}

struct UploadSource {
  std::string_view bytes;
  std::size_t sent = 0;
};

std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* userData) {
  auto& source = *static_cast<UploadSource*>(userData);
  // Hands out at most one buffer per call; once every byte is sent it answers 0, which ends the
  // upload.
  const std::size_t n = std::min(size * count, source.bytes.size() - source.sent);
  std::copy_n(source.bytes.data() + source.sent, n, buffer);
  source.sent += n;
  return n;
}

int CheckAbort(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero answer makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK.
  return static_cast<const std::atomic<bool>*>(userData)->load() ? 1 : 0;
}

bool IsConnectionLevel(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
      return true;
    default:
      return false;
  }
}

// Example: CURLE_OPERATION_TIMEDOUT before any login gives NoConnection, and after a login
// TransferFailed. Not-found codes give FileAbsent only for requests that set absentWhenRefused.
FtpErrorKind KindOf(CURLcode code, bool loggedIn, bool absentWhenRefused) {
  switch (code) {
    case CURLE_OK:
      return FtpErrorKind::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return FtpErrorKind::NoConnection;
    case CURLE_LOGIN_DENIED:
    case CURLE_FTP_WEIRD_PASS_REPLY:
      return FtpErrorKind::LoginRefused;
    case CURLE_REMOTE_FILE_NOT_FOUND:  // the file is not there
    case CURLE_REMOTE_ACCESS_DENIED:   // a folder on its path is not there
      return absentWhenRefused ? FtpErrorKind::FileAbsent : FtpErrorKind::TransferFailed;
    default:
      // A server that never got as far as accepting the login was not really reached.
      if (IsConnectionLevel(code) && !loggedIn) return FtpErrorKind::NoConnection;
      return FtpErrorKind::TransferFailed;
  }
}

}  // namespace

std::string_view ToString(FtpErrorKind kind) {
  switch (kind) {
    case FtpErrorKind::None:
      return "no error";
    case FtpErrorKind::NoConnection:
      return "no connection";
    case FtpErrorKind::LoginRefused:
      return "login refused";
    case FtpErrorKind::TransferFailed:
      return "transfer failed";
    case FtpErrorKind::FileAbsent:
      return "file absent";
  }
  return "unknown";
}

struct FtpSession::Handle {
  Handle() : curl(curl_easy_init()) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (curl != nullptr) curl_easy_cleanup(curl);  // says QUIT on a live connection
  }
  // Closes without the QUIT and its wait for an answer: the server may have gone silent.
  void Drop() {
    // Shutting the socket down makes the QUIT sent by curl_easy_cleanup fail at once instead of
    // waiting on a silent server; the handle itself is still freed by the destructor.
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK &&
        socket != CURL_SOCKET_BAD) {
      ::shutdown(socket, SHUT_RDWR);
    }
  }
  CURL* curl;
};

struct FtpSession::Request {
  std::string action;  // for the detail: "put /tmp/a.out as /MIRSA/TalliskInfo/x"
  std::string target;  // for the detail of a missing target: "the file /MIRSA/x"
  RemotePath path;
  // folder goes to FtpUrl so the URL names a folder. With noBody as well, the request only logs in
  // and changes folder.
  bool folder = false;
  bool noBody = false;
  bool absentWhenRefused = false;
  bool listNames = false;  // a folder's name listing (NLST) into `download`
  std::optional<std::string_view> upload;
  // Points into the caller's string, which must outlive Perform.
  std::string* download = nullptr;
  std::size_t maxDownload = 0;     // 0: no bound
  std::vector<std::string> quote;  // commands sent after the login; "*" ignores their failure
  CommandWatch* watch = nullptr;   // records the reply to one of them
};

FtpSession::FtpSession(FtpSettings settings) : settings_(std::move(settings)) {
  StartNetworkLayer();
}

FtpResult FtpSession::Perform(Request& request) {
  FtpResult result;
  // The flag is never cleared, so once aborted every later operation fails at once.
  if (aborted_) {
    result.error = FtpErrorKind::TransferFailed;
    result.detail = "Could not " + request.action + ": the session was stopped";
    return result;
  }
  // The handle is made on first use, and again after Close.
  if (!handle_) handle_ = std::make_unique<Handle>();
  CURL* curl = handle_->curl;
  if (curl == nullptr) {
    result.error = FtpErrorKind::TransferFailed;
    result.detail = "Could not " + request.action + ": libcurl could not start";
    return result;
  }

  // A reset keeps the live connection and forgets the previous operation's options.
  curl_easy_reset(curl);
  const std::string url = FtpUrl(settings_.host, settings_.port, request.path, request.folder);
  ReplyLog replies;
  std::array<char, CURL_ERROR_SIZE> errorText{};
  UploadSource source;
  const FtpLimits& limits = settings_.limits;

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
  // Only FTP URLs are allowed, through whichever of the two option names this libcurl build
  // offers.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
#else
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_FTP));
#endif
  // Straight to the server: a web proxy cannot carry an active-mode FTP conversation.
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  // NOSIGNAL keeps libcurl from using signals for its timeouts, which matters when transfers run
  // on threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERNAME, settings_.userName.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, settings_.password.c_str());
  // "-" asks for active mode on the default local address; null keeps passive mode.
  curl_easy_setopt(curl, CURLOPT_FTPPORT, settings_.activeMode ? "-" : nullptr);
  // Binary transfers: the server's bytes are exactly the bytes held here, and any text-mode
  // conversion is left to TextMode.
  curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
  // The reply limit is set in whole seconds and never below one.
  curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                   static_cast<long>(std::max<std::chrono::seconds::rep>(1, limits.reply.count())));
  curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(limits.dataConnect.count()));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedTime.count()));
  curl_easy_setopt(
      curl, CURLOPT_TIMEOUT_MS,
      static_cast<long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(limits.operation).count()));
  // Progress reporting must be on, or CheckAbort is never called.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckAbort);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &aborted_);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnReplyLine);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &replies);
  // Holds libcurl's own wording of a failure, which is added to the detail below.
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText.data());
  curl_easy_setopt(curl, CURLOPT_NOBODY, request.noBody ? 1L : 0L);
  DownloadSink sink{request.download, request.maxDownload};
  if (request.download != nullptr) {
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  } else {
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);
  }
  if (request.upload) {
    source.bytes = *request.upload;
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &source);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(source.bytes.size()));
  }

  curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, request.listNames ? 1L : 0L);
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> quote(nullptr, curl_slist_free_all);
  for (const std::string& command : request.quote) {
    // curl_slist_append answers the list's new head. Releasing first and resetting after keeps the
    // list owned by `quote` at every step.
    quote.reset(curl_slist_append(quote.release(), command.c_str()));
  }
  curl_easy_setopt(curl, CURLOPT_QUOTE, quote.get());
  if (request.watch != nullptr) {
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, OnTraffic);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, request.watch);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
  }

  const CURLcode code = curl_easy_perform(curl);
  // Clearing the option stops the handle pointing at the list freed when this function returns.
  curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);

  long connects = 0;
  curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connects);
  // A reused connection (no new connects) brings no 230 reply, so an earlier successful login
  // counts; connected_ tells the two cases apart.
  const bool loggedIn = replies.loggedIn || (connects == 0 && connected_);
  result.replyCode = replies.code;
  result.reply = replies.line;
  // A stop by Abort is always a failed transfer, never a missing connection.
  result.error = code == CURLE_ABORTED_BY_CALLBACK
                     ? FtpErrorKind::TransferFailed
                     : KindOf(code, loggedIn, request.absentWhenRefused);

  if (result.ok() && request.upload) {
    // libcurl already fails an upload whose final reply is not 226 or 250; check the count
    // and the reply here too, since a put reported as done must really be done.
    curl_off_t sent = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &sent);
    // Example: 1000 bytes to send, 1000 confirmed and a final 226 is a finished put. 800
    // confirmed, or any final reply but 226 or 250, makes it a failure.
    if (static_cast<std::size_t>(sent) != source.bytes.size() ||
        (replies.code != 226 && replies.code != 250)) {
      result.error = FtpErrorKind::TransferFailed;
      result.detail = "Could not " + request.action + ": the server confirmed " +
                      std::to_string(sent) + " of " + std::to_string(source.bytes.size()) +
                      " bytes (" + (replies.line.empty() ? "no reply" : replies.line) + ")";
      return result;
    }
  }
  if (result.ok()) {
    // Marks the connection as logged in for the next operation's reuse check.
    connected_ = true;
    return result;
  }

  // Why, in words: the server's own refusal when it gave one, else libcurl's.
  std::string reason;
  if (code == CURLE_ABORTED_BY_CALLBACK) {
    reason = "the session was stopped";
  } else if (sink.overLimit) {
    reason = "the file is larger than " + std::to_string(request.maxDownload) + " bytes";
  } else if (replies.code >= 400 && result.error != FtpErrorKind::NoConnection) {
    reason = replies.line;
  } else {
    reason = curl_easy_strerror(code);
    if (errorText[0] != '\0') reason += std::string(" (") + errorText.data() + ")";
  }
  const std::string server = settings_.host + ":" + std::to_string(settings_.port);
  switch (result.error) {
    case FtpErrorKind::NoConnection:
      result.detail = "No connection to the FTP server " + server + ": " + reason;
      // After a connection or login failure, the next operation must not count a reused connection
      // as logged in.
      connected_ = false;
      break;
    case FtpErrorKind::LoginRefused:
      result.detail = "The FTP server " + server + " refused the login of " + settings_.userName +
                      ": " + reason;
      connected_ = false;
      break;
    case FtpErrorKind::FileAbsent:
      // connected_ is left as it was: only the file or folder is missing.
      result.detail = request.target + " is not on the server (" + reason + ")";
      break;
    default:
      result.detail = "Could not " + request.action + ": " + reason;
      if (IsConnectionLevel(code)) connected_ = false;
      break;
  }
  return result;
}

FtpResult FtpSession::Connect() {
  Request request;
  request.action = "log in";
  request.folder = true;
  // A folder URL with no body makes libcurl log in and reach the login folder without any
  // transfer.
  request.noBody = true;
  return Perform(request);
}

FtpResult FtpSession::ChangeDirectory(std::string_view folder) {
  Request request;
  request.path = ResolveRemotePath(current_, folder);
  request.action = "change to the folder " + request.path.ToString();
  request.target = "The folder " + request.path.ToString();
  request.folder = true;
  request.noBody = true;
  request.absentWhenRefused = true;
  FtpResult result = Perform(request);
  // current_ moves only when the server accepted the folder.
  if (result) current_ = request.path;
  return result;
}

namespace {

// A remote path that names a file: at least one component, and not a step up.
bool NamesFile(const RemotePath& path) {
  return !path.components.empty() && path.components.back() != "..";
}

FtpResult Refused(std::string detail) {
  FtpResult result;
  result.error = FtpErrorKind::TransferFailed;
  result.detail = std::move(detail);
  return result;
}

// The answer to a file operation whose remote path names no file.
FtpResult NamesNoFile(const std::string& action) {
  return Refused("Could not " + action + ": the remote path names no file");
}

}  // namespace

FtpResult FtpSession::PutFile(const std::filesystem::path& local, std::string_view remotePath) {
  Request request;
  request.path = ResolveRemotePath(current_, remotePath);
  request.action = "put " + local.string() + " as " + request.path.ToString();
  // The remote path is checked before the local file is read, so a bad path costs no reading.
  if (!NamesFile(request.path)) return NamesNoFile(request.action);
  const std::optional<std::string> bytes = ReadBinaryFile(local);
  if (!bytes) return Refused("Could not " + request.action + ": the local file cannot be read");
  // The upload is a view into `bytes`, which lives until Perform has returned.
  request.upload = *bytes;
  return Perform(request);
}

FtpResult FtpSession::GetFile(std::string_view remotePath, const std::filesystem::path& local) {
  Request request;
  request.path = ResolveRemotePath(current_, remotePath);
  request.action = "get " + request.path.ToString() + " as " + local.string();
  request.target = "The file " + request.path.ToString();
  request.absentWhenRefused = true;
  if (!NamesFile(request.path)) return NamesNoFile(request.action);
  std::string bytes;
  request.download = &bytes;
  FtpResult result = Perform(request);
  // The local file is written only after the whole file arrived, so a failed transfer does not
  // touch it.
  if (result && !ReplaceFileAtomically(local, bytes)) {
    result.error = FtpErrorKind::TransferFailed;
    result.detail = "Could not " + request.action + ": the local file cannot be written";
  }
  return result;
}

FtpResult FtpSession::FindFile(std::string_view remotePath) {
  Request request;
  request.path = ResolveRemotePath(current_, remotePath);
  request.action = "look up " + request.path.ToString();
  request.target = "The file " + request.path.ToString();
  // With noBody, the server is asked about the file but nothing is transferred.
  request.noBody = true;
  request.absentWhenRefused = true;
  if (!NamesFile(request.path)) return NamesNoFile(request.action);
  return Perform(request);
}

FtpResult FtpSession::GetBytes(std::string_view remotePath, std::string& bytes,
                               std::size_t maxBytes) {
  Request request;
  request.path = ResolveRemotePath(current_, remotePath);
  request.action = "get " + request.path.ToString();
  request.target = "The file " + request.path.ToString();
  request.absentWhenRefused = true;
  if (!NamesFile(request.path)) return NamesNoFile(request.action);
  bytes.clear();
  request.download = &bytes;
  request.maxDownload = maxBytes;
  FtpResult result = Perform(request);
  // No partial content survives a failure, such as one stopped at the byte limit.
  if (!result) bytes.clear();
  return result;
}

FtpResult FtpSession::LookUpFile(std::string_view remotePath) {
  const RemotePath file = ResolveRemotePath(current_, remotePath);
  Request request;
  request.action = "look up " + file.ToString();
  request.target = "The file " + file.ToString();
  if (!NamesFile(file)) return NamesNoFile(request.action);
  // SIZE is sent from the login folder; binary first, as servers refuse SIZE in ASCII mode.
  CommandWatch watch{"SIZE "};
  request.folder = true;
  request.noBody = true;
  // The "*" keeps a refused SIZE from failing the request; the watch records its reply instead. It
  // is sent from the login folder, so the full path goes with it.
  request.quote = {"TYPE I", "*SIZE " + file.ToString()};
  request.watch = &watch;
  FtpResult result = Perform(request);
  if (!result) return result;
  // 213 is SIZE's answer for an existing file and 550 its refusal for a missing one. Any other
  // reply, or none, falls back to the listing.
  if (watch.code == 213) return result;
  if (watch.code == 550) {
    result.error = FtpErrorKind::FileAbsent;
    result.replyCode = 550;
    result.detail = request.target + " is not on the server";
    return result;
  }
  return ListsFile(file);
}

// The look-up of a server that does not answer SIZE: the folder's name listing.
FtpResult FtpSession::ListsFile(const RemotePath& file) {
  RemotePath folder = file;
  // Callers pass a path that names a file, so there is a last component to take.
  const std::string name = folder.components.back();
  folder.components.pop_back();
  Request request;
  request.path = folder;
  request.folder = true;
  request.listNames = true;
  request.absentWhenRefused = true;
  request.action = "list " + folder.ToString();
  request.target = "The folder " + folder.ToString();
  std::string listing;
  request.download = &listing;
  FtpResult result = Perform(request);
  if (!result) return result;
  std::string_view rest = listing;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Some servers list "folder/name", others the bare name.
    const std::size_t slash = line.find_last_of('/');
    // Example: for /MIRSA/x the name is "x", so a line "MIRSA/x" or "x" finds it, while "xy" does
    // not.
    if (line.substr(slash == std::string_view::npos ? 0 : slash + 1) == name) return result;
  }
  // An empty listing, or one with no matching line, means the file is absent; a missing folder
  // already gave FileAbsent from Perform.
  result.error = FtpErrorKind::FileAbsent;
  result.detail = "The file " + file.ToString() + " is not on the server";
  return result;
}

FtpResult FtpSession::DeleteFile(std::string_view remotePath) {
  Request request;
  const RemotePath file = ResolveRemotePath(current_, remotePath);
  request.action = "delete " + file.ToString();
  if (!NamesFile(file)) return NamesNoFile(request.action);
  request.folder = true;
  request.noBody = true;
  // Without a "*", a refused DELE fails the whole request.
  request.quote = {"DELE " + file.ToString()};
  return Perform(request);
}

FtpSession::~FtpSession() {
  // Only an aborted session drops the socket first; otherwise the handle's cleanup says QUIT as
  // usual.
  if (handle_ && aborted_) handle_->Drop();
}

void FtpSession::Close() {
  if (handle_ && aborted_) handle_->Drop();
  handle_.reset();
  connected_ = false;
  // The folder goes back to the empty path, and the next operation makes a new handle and logs in
  // again.
  current_ = RemotePath{};
}

void FtpSession::Abort() {
  // The flag is only ever set. A transfer running now ends at its next progress call, and every
  // later operation is refused.
  aborted_ = true;
}

}  // namespace platform
