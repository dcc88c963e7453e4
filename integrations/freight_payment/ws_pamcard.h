#pragma once
// WSTransacional: the transaction contract of the freight-payment provider (Pamcard), registered
// with the SOAP runtime as the library loads. No screen of the system calls the provider, so
// there is no proxy of it: the contract is its types and how a request is written.
//
// Document style: one operation `execute` whose parameter element is "arg0" (unqualified) and
// whose result element is "return" (optional, unqualified), an array of items named "fields".
// There is no default SOAPAction.
#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korva::integrations {

inline constexpr const char* kNamespaceWSTransacional = "http://webservice.pamcard.jee.pamcary.com.br";

// A key and a value; a member is written only once assigned.
class fieldTO {
 public:
  void set_key(std::string key) { key_ = std::move(key); }
  void set_value(std::string value) { value_ = std::move(value); }
  bool key_Specified() const { return key_.has_value(); }
  bool value_Specified() const { return value_.has_value(); }
  const std::string& key() const;
  const std::string& value() const;

 private:
  std::optional<std::string> key_;
  std::optional<std::string> value_;
};

using responseTO = std::vector<std::unique_ptr<fieldTO>>;

// The request: a context and its fields, which it owns; a member is written only once assigned.
class requestTO {
 public:
  void set_context(std::string context) { context_ = std::move(context); }
  void set_fields(responseTO fields) { fields_ = std::move(fields); }
  bool context_Specified() const { return context_.has_value(); }
  bool fields_Specified() const { return fields_.has_value(); }
  const std::string& context() const;
  const responseTO& fields() const;

 private:
  std::optional<std::string> context_;
  std::optional<responseTO> fields_;
};

// Writes `request` as the parameter element "arg0" of `operation` (the `execute` element):
// context, then one "fields" item per field with its key and value, each only when specified.
void EscreveRequestTO(pugi::xml_node operation, const requestTO& request);

// Registers WSTransacional and requestTO, fieldTO and responseTO in the provider's namespace.
void RegistraWSTransacional();

}  // namespace korva::integrations
