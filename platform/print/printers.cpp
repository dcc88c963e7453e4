#include "platform/print/printers.h"

#include <algorithm>

#include "platform/base/text.h"

namespace korva::print {

namespace {

std::shared_ptr<Spooler>& InstalledSpooler() {
  static std::shared_ptr<Spooler> spooler = MakeSystemSpooler();
  return spooler;
}

PaperForm Standard(const char* name, int width, int height) {
  return {name, width, height, 0, 0, width, height, false};
}

// Millimetres from thousandths, without trailing zeros: 180000 -> "180", 215900 -> "215.9".
std::string Millimetres(int thousandths) {
  std::string text = std::to_string(thousandths / 1000);
  int fraction = thousandths % 1000;
  if (fraction == 0) return text;
  std::string digits = std::to_string(1000 + fraction).substr(1);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

}  // namespace

const std::vector<PaperForm>& StandardForms() {
  static const std::vector<PaperForm> forms = {
      Standard("Letter", 215900, 279400), Standard("Legal", 215900, 355600), Standard("Executive", 184150, 266700),
      Standard("A3", 297000, 420000),     Standard("A4", 210000, 297000),    Standard("A5", 148000, 210000),
      Standard("B5", 182000, 257000),     Standard("Env10", 104775, 241300), Standard("EnvDL", 110000, 220000),
  };
  return forms;
}

std::string MediaName(const PaperForm& form) {
  if (!form.UserForm) return form.Name;
  return "Custom." + Millimetres(form.Width) + "x" + Millimetres(form.Height) + "mm";
}

// --- the spooler in memory ---

class MemorySpooler::Connection : public PrinterConnection {
 public:
  Connection(MemorySpooler& spooler, std::string device) : spooler_(spooler), device_(std::move(device)) {}

  std::vector<PaperForm> Forms() override { return Printer().forms; }

  bool DeleteForm(const std::string& name) override {
    std::vector<PaperForm>& forms = Printer().forms;
    const auto form = std::find_if(forms.begin(), forms.end(),
                                   [&](const PaperForm& f) { return f.UserForm && SameText(f.Name, name); });
    if (form == forms.end()) return false;
    forms.erase(form);
    return true;
  }

  void AddForm(const PaperForm& form) override {
    if (Trim(form.Name).empty()) throw ESpoolerError(kTextoFormularioInvalido);
    if (form.Width <= 0 || form.Height <= 0) throw ESpoolerError(kTextoTamanhoFormularioInvalido);
    if (form.ImageableLeft < 0 || form.ImageableTop < 0 || form.ImageableRight > form.Width ||
        form.ImageableBottom > form.Height || form.ImageableLeft >= form.ImageableRight ||
        form.ImageableTop >= form.ImageableBottom)
      throw ESpoolerError(kTextoParametroIncorreto);
    std::vector<PaperForm>& forms = Printer().forms;
    if (std::any_of(forms.begin(), forms.end(), [&](const PaperForm& f) { return SameText(f.Name, form.Name); }))
      throw ESpoolerError(kTextoArquivoExiste);
    PaperForm novo = form;
    novo.UserForm = true;
    forms.push_back(novo);
  }

  std::optional<PrinterInformation> Information() override { return Printer().information; }

  bool SetInformation(const PrinterInformation& information) override {
    if (!SameText(information.Device, device_)) return false;
    Printer().information.Defaults = information.Defaults;
    return true;
  }

 private:
  // The printer, looked up at each call: one removed meanwhile refuses what is asked of it.
  MemorySpooler::Printer& Printer() {
    MemorySpooler::Printer* printer = spooler_.Find(device_);
    if (printer == nullptr) throw ESpoolerError("O nome da impressora é inválido.");
    return *printer;
  }
  MemorySpooler& spooler_;
  std::string device_;
};

void MemorySpooler::AddPrinter(const std::string& device, const std::string& driver, const std::string& port) {
  printers_.push_back({{device, driver, port, DeviceMode{}}, StandardForms()});
  if (default_.empty()) default_ = device;
}

std::vector<PrinterInformation> MemorySpooler::Printers() {
  std::vector<PrinterInformation> list;
  for (const Printer& printer : printers_) list.push_back(printer.information);
  return list;
}

std::string MemorySpooler::DefaultPrinter() { return Find(default_) != nullptr ? default_ : std::string(); }

std::unique_ptr<PrinterConnection> MemorySpooler::Open(const std::string& device, PrinterAccess /*access*/) {
  if (Find(device) == nullptr) return nullptr;
  return std::make_unique<Connection>(*this, device);
}

MemorySpooler::Printer* MemorySpooler::Find(const std::string& device) {
  if (device.empty()) return nullptr;
  for (Printer& printer : printers_)
    if (SameText(printer.information.Device, device)) return &printer;
  return nullptr;
}

// --- the printer list ---

void PrinterList::Load() {
  if (loaded_) return;
  loaded_ = true;
  printers_ = CurrentSpooler().Printers();
  index_ = printers_.empty() ? -1 : 0;
  const std::string standard = CurrentSpooler().DefaultPrinter();
  for (size_t i = 0; i < printers_.size(); ++i)
    if (SameText(printers_[i].Device, standard)) index_ = static_cast<int>(i);
  mode_ = index_ < 0 || !printers_[index_].Defaults ? nullptr : std::make_shared<DeviceMode>(*printers_[index_].Defaults);
}

std::vector<std::string> PrinterList::Printers() {
  Load();
  std::vector<std::string> names;
  for (const PrinterInformation& printer : printers_) names.push_back(printer.Device);
  return names;
}

int PrinterList::PrinterIndex() {
  Load();
  return index_;
}

void PrinterList::SetPrinterIndex(int index) {
  Load();
  if (index < 0 || index >= static_cast<int>(printers_.size())) throw Exception("Índice de impressora inválido.");
  const PrinterInformation& printer = printers_[index];
  SetPrinter(printer.Device, printer.Driver, printer.Port, nullptr);
}

void PrinterList::GetPrinter(std::string& device, std::string& driver, std::string& port,
                             std::shared_ptr<DeviceMode>& mode) {
  Load();
  if (index_ < 0) {
    device.clear();
    driver.clear();
    port.clear();
    mode = nullptr;
    return;
  }
  device = printers_[index_].Device;
  driver = printers_[index_].Driver;
  port = printers_[index_].Port;
  mode = mode_;
}

void PrinterList::SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                             std::shared_ptr<DeviceMode> mode) {
  Load();
  int found = -1;
  for (size_t i = 0; i < printers_.size(); ++i)
    if (SameText(printers_[i].Device, device)) found = static_cast<int>(i);
  if (found < 0) throw Exception("A impressora " + device + " não está instalada.");
  index_ = found;
  if (!driver.empty()) printers_[found].Driver = driver;
  if (!port.empty()) printers_[found].Port = port;
  if (mode != nullptr) {
    mode_ = std::move(mode);
    return;
  }
  // The printer's stored defaults, read again: a program may have changed them.
  std::optional<DeviceMode> defaults = printers_[found].Defaults;
  if (std::unique_ptr<PrinterConnection> connection = CurrentSpooler().Open(device, PrinterAccess::Use))
    if (std::optional<PrinterInformation> information = connection->Information()) defaults = information->Defaults;
  mode_ = defaults ? std::make_shared<DeviceMode>(*defaults) : nullptr;
}

std::string PrinterList::CurrentPrinterName() {
  Load();
  return index_ < 0 ? std::string() : printers_[index_].Device;
}

std::optional<PaperForm> PrinterList::CurrentForm() {
  Load();
  if (index_ < 0 || mode_ == nullptr || (mode_->Fields & (kDmFormName | kDmPaperSize)) == 0) return std::nullopt;
  std::unique_ptr<PrinterConnection> connection = CurrentSpooler().Open(printers_[index_].Device, PrinterAccess::Use);
  if (connection == nullptr) return std::nullopt;
  const std::vector<PaperForm> forms = connection->Forms();
  if ((mode_->Fields & kDmFormName) != 0)
    for (const PaperForm& form : forms)
      if (SameText(form.Name, mode_->FormName)) return form;
  if ((mode_->Fields & kDmPaperSize) != 0 && mode_->PaperSize >= 1 && mode_->PaperSize <= static_cast<int>(forms.size()))
    return forms[mode_->PaperSize - 1];
  return std::nullopt;
}

void PrinterList::Refresh() {
  loaded_ = false;
  printers_.clear();
  index_ = -1;
  mode_ = nullptr;
}

PrinterList& Printer() {
  static PrinterList list;
  return list;
}

Spooler& CurrentSpooler() { return *InstalledSpooler(); }

std::shared_ptr<Spooler> SetSpooler(std::shared_ptr<Spooler> spooler) {
  std::shared_ptr<Spooler> previous = InstalledSpooler();
  InstalledSpooler() = spooler ? std::move(spooler) : std::shared_ptr<Spooler>(MakeSystemSpooler());
  Printer().Refresh();
  return previous;
}

}  // namespace korva::print
