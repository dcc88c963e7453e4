#pragma once
// The machine's printers, in place of the Windows printer object and print spooler: the printer
// list with the current printer (where the next job goes) and the device settings it is printed
// with, and each printer's paper forms, which a program may define, replace, delete and select.
// A PDF printed without naming another printer (PrintPdf) goes to the current printer, on the
// paper form its settings select.
//
// The printers come from the installed spooler: by default the system's print queues as CUPS
// lists them (`lpstat`), each with the common paper sizes as its own forms and the forms a
// program defines in this process; tests install a spooler of their own. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"

namespace korva::print {

// A paper form, sizes in thousandths of a millimetre, with its printable area.
struct PaperForm {
  std::string Name;
  int Width = 0;
  int Height = 0;
  int ImageableLeft = 0;
  int ImageableTop = 0;
  int ImageableRight = 0;
  int ImageableBottom = 0;
  // Defined by a program (a user form), not one of the printer's own.
  bool UserForm = false;
};

// Which settings of a DeviceMode are in force (the device mode's field flags).
inline constexpr unsigned kDmPaperSize = 0x2;
inline constexpr unsigned kDmPaperLength = 0x4;
inline constexpr unsigned kDmPaperWidth = 0x8;
inline constexpr unsigned kDmFormName = 0x10000;

// The settings a job is printed with.
struct DeviceMode {
  unsigned Fields = 0;
  std::string FormName;
  // The paper's number among the printer's forms, 1 for the first.
  int PaperSize = 0;
  // An explicit paper size, in tenths of a millimetre.
  int PaperLength = 0;
  int PaperWidth = 0;
};

// A printer and its stored settings.
struct PrinterInformation {
  std::string Device;  // the printer's name
  std::string Driver;
  std::string Port;
  // The printer's default settings; none when the spooler keeps no device mode for it.
  std::optional<DeviceMode> Defaults;
};

// A failure of the spooler, carrying the system's text.
class ESpoolerError : public Exception {
 public:
  using Exception::Exception;
};

// The system's texts of the spooler's failures.
inline constexpr const char* kTextoParametroIncorreto = "O parâmetro está incorreto.";
inline constexpr const char* kTextoFormularioInvalido = "O nome do formulário especificado é inválido.";
inline constexpr const char* kTextoTamanhoFormularioInvalido = "O tamanho de formulário especificado é inválido.";
inline constexpr const char* kTextoArquivoExiste = "O arquivo já existe.";

// An open printer of the spooler; closed when destroyed.
class PrinterConnection {
 public:
  virtual ~PrinterConnection() = default;
  // The printer's forms, its own first; raises ESpoolerError.
  virtual std::vector<PaperForm> Forms() = 0;
  // False when the printer has no form of that name (or it is one of the printer's own).
  virtual bool DeleteForm(const std::string& name) = 0;
  // Raises ESpoolerError when the form cannot be added (no name, a size that is not positive, a
  // printable area outside the sheet, a name in use).
  virtual void AddForm(const PaperForm& form) = 0;
  // The stored information; none when it cannot be read.
  virtual std::optional<PrinterInformation> Information() = 0;
  // Stores it back; false when the spooler refuses it.
  virtual bool SetInformation(const PrinterInformation& information) = 0;
};

enum class PrinterAccess { Use, Administer };

class Spooler {
 public:
  virtual ~Spooler() = default;
  // The printers, in the spooler's order; empty on a machine without printers.
  virtual std::vector<PrinterInformation> Printers() = 0;
  // The default printer's name ("" when there is none).
  virtual std::string DefaultPrinter() = 0;
  // Null when the printer cannot be opened (it is gone, or the access is refused).
  virtual std::unique_ptr<PrinterConnection> Open(const std::string& device, PrinterAccess access) = 0;
};

// A spooler that keeps its printers, forms and settings in memory: the system's spooler stands on
// it, and tests fill one with printers of their own.
class MemorySpooler : public Spooler {
 public:
  // Adds a printer with the common paper sizes as its own forms and A4 as its default paper;
  // the first one added is the default printer unless another is named.
  void AddPrinter(const std::string& device, const std::string& driver = "", const std::string& port = "");
  void SetDefaultPrinter(const std::string& device) { default_ = device; }

  std::vector<PrinterInformation> Printers() override;
  std::string DefaultPrinter() override;
  std::unique_ptr<PrinterConnection> Open(const std::string& device, PrinterAccess access) override;

 private:
  struct Printer {
    PrinterInformation information;
    std::vector<PaperForm> forms;
  };
  class Connection;
  Printer* Find(const std::string& device);
  std::vector<Printer> printers_;
  std::string default_;
};

// The common paper sizes every printer of the system's spooler has as its own forms.
const std::vector<PaperForm>& StandardForms();

// The system's spooler: the print queues CUPS lists, read when it is made (none without CUPS).
std::unique_ptr<Spooler> MakeSystemSpooler();

// The printer list, after the Windows printer object.
class PrinterList {
 public:
  // The printers' names; empty on a machine without printers.
  std::vector<std::string> Printers();
  // The current printer's place in Printers() (-1 when there is none): the default printer until
  // another is chosen.
  int PrinterIndex();
  void SetPrinterIndex(int index);
  // The current printer's device, driver and port and its settings. The settings are shared:
  // what is changed in them applies to the current printer's next job. `mode` is null when the
  // printer has no settings.
  void GetPrinter(std::string& device, std::string& driver, std::string& port, std::shared_ptr<DeviceMode>& mode);
  // Makes the printer current with these settings; without settings, with the printer's stored
  // defaults.
  void SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                  std::shared_ptr<DeviceMode> mode);
  // The current printer's name ("" when there is none), where the next job goes.
  std::string CurrentPrinterName();
  // The paper form the current settings select, by name or by number; none for the printer's
  // own paper.
  std::optional<PaperForm> CurrentForm();
  // Forgets the printers read, and the choice of the current one, so that they are read again
  // from the spooler.
  void Refresh();

 private:
  void Load();
  bool loaded_ = false;
  std::vector<PrinterInformation> printers_;
  int index_ = -1;
  std::shared_ptr<DeviceMode> mode_;
};

// The printer list of the process.
PrinterList& Printer();

// The spooler the print layer uses (the system's until another is installed).
Spooler& CurrentSpooler();
// Installs `spooler` (nullptr restores the system's), refreshes the printer list and returns the
// spooler it replaces.
std::shared_ptr<Spooler> SetSpooler(std::shared_ptr<Spooler> spooler);

// The print-queue media name of a form for the job's options: a printer's own form by its name
// ("A4"), a user form by its size ("Custom.180x180mm").
std::string MediaName(const PaperForm& form);

}  // namespace korva::print
