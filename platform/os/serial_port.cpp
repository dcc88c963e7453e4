#include "platform/os/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/base/exceptions.h"
#include "platform/base/system_errors.h"
#include "platform/base/text.h"

namespace korva::os {

namespace {

speed_t SpeedOf(int baudRate) {
  switch (baudRate) {
    case 110: return B110;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return 0;
  }
}

tcflag_t DataBitsFlag(int dataBits) {
  switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return 0;
  }
}

}  // namespace

std::string SerialDevicePath(const std::string& port) {
  if (port.size() > 3 && StartsText("COM", port) && IsDigits(port.substr(3))) {
    const int number = std::stoi(port.substr(3));
    if (number >= 1) return "/dev/ttyS" + std::to_string(number - 1);
  }
  return port;
}

SerialPort::~SerialPort() {
  if (descriptor_ >= 0) close(descriptor_);
}

void SerialPort::Open() {
  Close();
  const std::string device = SerialDevicePath(settings_.port);
  const speed_t speed = SpeedOf(settings_.baudRate);
  const tcflag_t dataBits = DataBitsFlag(settings_.dataBits);
  if (speed == 0) throw Exception("Velocidade inválida para a porta " + settings_.port + ": " + std::to_string(settings_.baudRate));
  if (dataBits == 0) throw Exception("Bits de dados inválidos para a porta " + settings_.port + ": " + std::to_string(settings_.dataBits));

  const int descriptor = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) throw Exception("Não foi possível abrir a porta " + settings_.port + " (" + device + "): " + SystemErrorText(errno));
  termios options{};
  if (tcgetattr(descriptor, &options) != 0) {
    const std::string reason = SystemErrorText(errno);
    close(descriptor);
    throw Exception("A porta " + settings_.port + " (" + device + ") não é uma porta serial: " + reason);
  }
  cfmakeraw(&options);
  cfsetispeed(&options, speed);
  cfsetospeed(&options, speed);
  options.c_cflag = (options.c_cflag & ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS)) | dataBits | CLOCAL | CREAD;
  options.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
  switch (settings_.parity) {
    case Parity::None: break;
    case Parity::Even: options.c_cflag |= PARENB; break;
    case Parity::Odd: options.c_cflag |= PARENB | PARODD; break;
    case Parity::Mark: options.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case Parity::Space: options.c_cflag |= PARENB | CMSPAR; break;
  }
  // termios has no 1.5 stop bits; UARTs give 1.5 for 5 data bits when asked for two.
  if (settings_.stopBits != StopBits::One) options.c_cflag |= CSTOPB;
  if (settings_.flowControl == FlowControl::Hardware) options.c_cflag |= CRTSCTS;
  if (settings_.flowControl == FlowControl::Software) options.c_iflag |= IXON | IXOFF;
  options.c_cc[VMIN] = 0;
  options.c_cc[VTIME] = 0;
  if (tcsetattr(descriptor, TCSANOW, &options) != 0) {
    const std::string reason = SystemErrorText(errno);
    close(descriptor);
    throw Exception("Não foi possível configurar a porta " + settings_.port + ": " + reason);
  }
  // Modem lines: a pseudo-terminal has none, so a refusal here is not an error.
  int lines = 0;
  if (ioctl(descriptor, TIOCMGET, &lines) == 0) {
    lines = settings_.dtr ? lines | TIOCM_DTR : lines & ~TIOCM_DTR;
    if (settings_.flowControl != FlowControl::Hardware) lines = settings_.rts ? lines | TIOCM_RTS : lines & ~TIOCM_RTS;
    ioctl(descriptor, TIOCMSET, &lines);
  }
  descriptor_ = descriptor;
  if (OnConnectionChange) OnConnectionChange(true);
}

void SerialPort::Close() {
  if (descriptor_ < 0) return;
  close(descriptor_);
  descriptor_ = -1;
  if (OnConnectionChange) OnConnectionChange(false);
}

void SerialPort::Write(const std::string& bytes) {
  if (descriptor_ < 0) throw Exception("A porta " + settings_.port + " não está aberta");
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(descriptor_, bytes.data() + written, bytes.size() - written);
    if (n > 0) {
      written += static_cast<size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd ready{descriptor_, POLLOUT, 0};
      poll(&ready, 1, 1000);
    } else {
      throw Exception("Falha ao escrever na porta " + settings_.port + ": " + SystemErrorText(errno));
    }
  }
}

std::string SerialPort::Read(std::chrono::milliseconds timeout) {
  if (descriptor_ < 0) throw Exception("A porta " + settings_.port + " não está aberta");
  pollfd ready{descriptor_, POLLIN, 0};
  const int polled = poll(&ready, 1, static_cast<int>(timeout.count()));
  if (polled < 0 && errno != EINTR) FailRead(SystemErrorText(errno));
  std::string bytes;
  if (polled <= 0) return bytes;
  char buffer[1024];
  for (;;) {
    const ssize_t n = read(descriptor_, buffer, sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && bytes.empty()) FailRead(SystemErrorText(errno));
    // A device that went away (a reader unplugged) hangs up: nothing more will ever arrive.
    if (bytes.empty() && (ready.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) FailRead("o dispositivo foi desconectado");
    return bytes;
  }
}

void SerialPort::FailRead(const std::string& reason) {
  const std::string message = "Falha ao ler a porta " + settings_.port + ": " + reason;
  Close();
  throw Exception(message);
}

PacketSplitter::PacketSplitter(std::string start, std::string stop) : start_(std::move(start)), stop_(std::move(stop)) {
  if (stop_.empty()) throw Exception("O separador de pacotes precisa de um final");
}

std::vector<std::string> PacketSplitter::Feed(const std::string& bytes) {
  buffer_ += bytes;
  std::vector<std::string> packets;
  for (;;) {
    size_t begin = 0;
    if (!start_.empty()) {
      const size_t start = buffer_.find(start_);
      if (start == std::string::npos) {
        // Keep only what could still be the beginning of a start string.
        if (buffer_.size() >= start_.size()) buffer_.erase(0, buffer_.size() - start_.size() + 1);
        return packets;
      }
      buffer_.erase(0, start);
      begin = start_.size();
    }
    const size_t stop = buffer_.find(stop_, begin);
    if (stop == std::string::npos) return packets;
    packets.push_back(buffer_.substr(begin, stop - begin));
    buffer_.erase(0, stop + stop_.size());
  }
}

}  // namespace korva::os
