#pragma once
// LibreOffice driven by its UNO automation, in place of the Windows automation of a word
// processor. An Office is one LibreOffice process of its own (headless, with a private user
// profile in the temporary folder that also holds its temporary files) and the automation
// bridge to it: a Python program of LibreOffice's UNO binding that carries out, on the objects
// it keeps, the calls asked here.
// The process lives from Start() until Stop() or the Office's end, and dies with the program
// that started it even when that program is killed.
//
// LibreOffice is looked for in the folder KORVA_LIBREOFFICE names (its "program" folder),
// /usr/lib/libreoffice/program by default; the bridge runs with that folder's own Python when it
// has one, else with /usr/bin/python3 (Debian's UNO binding, python3-uno).
//
// Objects are handles: an object of the service manager, a document, a descriptor. Calls name
// the object's method as UNO spells it, with values as below; an error of LibreOffice raises
// EOfficeError, its own text in the error's detail. Main thread only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/exceptions.h"

namespace korva::office {

// A failure to start, reach or use LibreOffice: the text says in Portuguese what failed and what
// to check; Detail() holds what LibreOffice or its automation answered in its own words (often
// English, with the method that failed), for the technical log only.
class EOfficeError : public Exception {
 public:
  explicit EOfficeError(const std::string& message, std::string detail = "")
      : Exception(message), detail_(std::move(detail)) {}
  const std::string& Detail() const { return detail_; }

 private:
  std::string detail_;
};

class UnoObject;
class Connection;

// A value handed to an automation call or answered by one.
class UnoValue {
 public:
  UnoValue() = default;
  UnoValue(bool value) : json_(value) {}
  UnoValue(int value) : json_(value) {}
  UnoValue(long long value) : json_(value) {}
  UnoValue(double value) : json_(value) {}
  UnoValue(const char* value) : json_(std::string(value)) {}
  UnoValue(std::string value) : json_(std::move(value)) {}
  UnoValue(const UnoObject& object);
  // A 16-bit integer, where UNO wants a short.
  static UnoValue Short(int value);
  // A sequence of property values (com.sun.star.beans.PropertyValue).
  static UnoValue Properties(const std::vector<std::pair<std::string, UnoValue>>& properties);

  bool IsNull() const { return json_.is_null(); }
  std::string AsString() const;
  long long AsInteger() const;
  bool AsBoolean() const;
  // The value named `name` of a sequence of property values; null when it has none.
  UnoValue Property(const std::string& name) const;
  // The object answered; raises EOfficeError when the answer is no object.
  UnoObject AsObject() const;

 private:
  friend class UnoObject;
  friend class Office;
  nlohmann::json json_;
  std::shared_ptr<Connection> connection_;
};

// An object LibreOffice keeps for the bridge; released when the last handle goes.
class UnoObject {
 public:
  UnoObject() = default;
  explicit operator bool() const { return handle_ != nullptr; }
  // Calls `method` with `arguments`; raises EOfficeError when LibreOffice answers an error or
  // the office is gone.
  UnoValue Call(const std::string& method, const std::vector<UnoValue>& arguments = {}) const;

 private:
  friend class UnoValue;
  friend class Connection;
  struct Handle;
  std::shared_ptr<Handle> handle_;
};

class Office {
 public:
  Office();
  ~Office();
  Office(const Office&) = delete;
  Office& operator=(const Office&) = delete;

  // Starts LibreOffice and connects to it (a running one is stopped first). Raises EOfficeError
  // naming what is missing or what failed.
  void Start();
  // Ends the process and the bridge; every object handle becomes unusable. Does nothing when not
  // running. LibreOffice is asked to end first, so that it removes the pipes it keeps in /tmp;
  // one that refuses or does not end within a bounded time is signalled.
  void Stop();
  bool Running() const;
  // The service manager ("com.sun.star.ServiceManager") of the running office.
  UnoObject ServiceManager() const;

 private:
  std::shared_ptr<Connection> connection_;
  UnoObject serviceManager_;
};

// The "file://" address of a local path, as LibreOffice loads and stores documents.
std::string FileUrl(const std::string& path);

}  // namespace korva::office
