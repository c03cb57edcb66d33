#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sniper::test {

// A tiny HTTP server on 127.0.0.1 and a free port, for tests of the web requests: every request
// gets the same answer (status and body) until the answer is changed. Stops in its destructor.
class LoopbackHttpServer {
 public:
  // How the answer is sent: whole; cut off halfway through the body (the announced length is the
  // whole body's); or not at all, with the connection held open until the server stops.
  enum class Delivery : std::uint8_t { Whole = 0, Truncated = 1, Silent = 2 };

  LoopbackHttpServer() {
    m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(m_Socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
    m_Port = ntohs(address.sin_port);
    ::listen(m_Socket, 8);
    m_Thread = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    m_Stop = true;
    m_Thread.join();
    for (const int held : m_Held) {
      ::close(held);
    }
    ::close(m_Socket);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const { return m_Port; }
  std::string Url(const std::string& path = "/config.json") const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
  }
  void SetAnswer(int status, std::string body) {
    std::lock_guard lock(m_Mutex);
    m_Status = status;
    m_Body = std::move(body);
  }
  void SetDelivery(Delivery delivery) { m_Delivery = delivery; }
  int RequestCount() const { return m_Requests; }

 private:
  void Serve() {
    while (!m_Stop) {
      pollfd waiting{m_Socket, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) {
        continue;
      }
      const int client = ::accept(m_Socket, nullptr, nullptr);
      if (client < 0) {
        continue;
      }
      std::string request;
      char buffer[1024];
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) {
          break;
        }
        request.append(buffer, static_cast<std::size_t>(got));
      }
      ++m_Requests;
      if (m_Delivery == Delivery::Silent) {
        m_Held.push_back(client);
        continue;
      }
      std::string answer;
      {
        std::lock_guard lock(m_Mutex);
        answer = "HTTP/1.1 " + std::to_string(m_Status) +
                 " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(m_Body.size()) +
                 "\r\nConnection: close\r\n\r\n" + m_Body;
        if (m_Delivery == Delivery::Truncated) {
          answer.resize(answer.size() - m_Body.size() / 2);
        }
      }
      std::size_t sent = 0;
      while (sent < answer.size()) {
        const ssize_t n = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
          break;
        }
        sent += static_cast<std::size_t>(n);
      }
      ::close(client);
    }
  }

  int m_Socket = -1;
  int m_Port = 0;
  std::atomic<bool> m_Stop{false};
  std::atomic<int> m_Requests{0};
  std::mutex m_Mutex;
  int m_Status = 200;
  std::string m_Body = "{}";
  std::atomic<Delivery> m_Delivery{Delivery::Whole};
  // Connections of silent answers, closed when the server stops (only its thread touches them).
  std::vector<int> m_Held;
  std::thread m_Thread;
};

// A port on 127.0.0.1 where nothing listens (bound, then released).
inline int UnusedLoopbackPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(s);
  return ntohs(address.sin_port);
}

}  // namespace sniper::test
