#pragma once
// Byte-exact delivery of raw printer data (ESC/P jobs, and the raw text files some layouts
// compose themselves): to a file, to a printer port, or to a print queue. Nothing goes through a
// shell: queues are reached with an argument vector, ports through a fixed table of devices.
#include <functional>
#include <string>
#include <string_view>

namespace korva::print {

// Writes the bytes unchanged to the file, creating or replacing it.
void WriteRawFile(const std::string& path, std::string_view bytes);

// Sends the bytes to a printer port. A port is a name of the port table ("LPT1" … "LPT3",
// "COM1" … "COM4", "PRN" and any name set with SetPrinterPortDevice; case ignored, a trailing ':'
// allowed) or the absolute path of a device under /dev. Anything else is refused.
void SendToPort(const std::string& port, std::string_view bytes);
// Where port data goes instead of the ports while one is installed (korva-host keeps it as files
// of its output folder); nullptr restores the ports.
using PortOutput = std::function<void(const std::string& port, std::string_view bytes)>;
void SetPortOutput(PortOutput output);
// Points a port name at a device (or, for tests, at a file).
void SetPrinterPortDevice(const std::string& port, const std::string& devicePath);
// The device a port name or path stands for; raises Exception for a port it does not accept.
std::string PortDevice(const std::string& port);

// Sends the bytes unchanged to a print queue (the default queue when `queue` is empty) through
// the print-queue program, "lp -o raw", fed on its standard input.
void SendToPrintQueue(const std::string& queue, std::string_view bytes);
// The program used for print queues; tests point it at a stand-in. Empty restores "lp".
void SetPrintQueueProgram(const std::string& program);

}  // namespace korva::print
