#include "platform/office/office.h"

#include <cctype>
#include <cstdio>

#include "platform/office/office_connection.h"

namespace korva::office {

struct UnoObject::Handle {
  std::weak_ptr<Connection> connection;
  long long id = 0;
  ~Handle() {
    if (auto c = connection.lock()) c->Send({{"op", "release"}, {"obj", id}});
  }
};

UnoValue::UnoValue(const UnoObject& object) {
  if (object.handle_) json_ = {{"$obj", object.handle_->id}};
}

UnoValue UnoValue::Short(int value) {
  UnoValue v;
  v.json_ = {{"$short", value}};
  return v;
}

UnoValue UnoValue::Properties(const std::vector<std::pair<std::string, UnoValue>>& properties) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [name, value] : properties) list.push_back({{"Name", name}, {"Value", value.json_}});
  UnoValue v;
  v.json_ = {{"$props", list}};
  return v;
}

std::string UnoValue::AsString() const {
  if (json_.is_string()) return json_.get<std::string>();
  if (json_.is_null()) return "";
  return json_.dump();
}

long long UnoValue::AsInteger() const {
  if (json_.is_number()) return json_.get<long long>();
  if (json_.is_boolean()) return json_.get<bool>() ? 1 : 0;
  return 0;
}

bool UnoValue::AsBoolean() const {
  if (json_.is_boolean()) return json_.get<bool>();
  return AsInteger() != 0;
}

UnoValue UnoValue::Property(const std::string& name) const {
  UnoValue found;
  found.connection_ = connection_;
  if (!json_.is_object() || !json_.contains("$props")) return found;
  for (const nlohmann::json& property : json_["$props"])
    if (property.value("Name", "") == name) found.json_ = property.value("Value", nlohmann::json());
  return found;
}

UnoObject UnoValue::AsObject() const {
  if (!json_.is_object() || !json_.contains("$obj") || !connection_)
    throw EOfficeError(
        "O LibreOffice não conseguiu abrir o documento: verifique se o arquivo é um documento válido e se não está "
        "aberto em outro programa.",
        "no object answered: " + json_.dump());
  UnoObject object;
  object.handle_ = std::make_shared<UnoObject::Handle>();
  object.handle_->connection = connection_;
  object.handle_->id = json_["$obj"].get<long long>();
  return object;
}

UnoValue UnoObject::Call(const std::string& method, const std::vector<UnoValue>& arguments) const {
  std::shared_ptr<Connection> connection = handle_ ? handle_->connection.lock() : nullptr;
  if (!connection || !connection->Alive()) throw EOfficeError("O LibreOffice não está em execução (" + method + ").");
  nlohmann::json args = nlohmann::json::array();
  for (const UnoValue& a : arguments) args.push_back(a.json_);
  UnoValue answer;
  try {
    answer.json_ = connection->Request({{"op", "call"}, {"obj", handle_->id}, {"method", method}, {"args", args}});
  } catch (const EOfficeError& error) {
    throw EOfficeError(error.what(), method + ": " + (error.Detail().empty() ? error.what() : error.Detail()));
  }
  answer.connection_ = connection;
  return answer;
}

Office::Office() = default;

Office::~Office() { Stop(); }

void Office::Start() {
  Stop();
  auto connection = std::make_shared<Connection>();
  // The bridge's first object is the service manager it connected to.
  UnoValue manager;
  manager.json_ = {{"$obj", 1}};
  manager.connection_ = connection;
  serviceManager_ = manager.AsObject();
  connection_ = std::move(connection);
}

void Office::Stop() {
  serviceManager_ = UnoObject();
  if (connection_) connection_->Close();
  connection_.reset();
}

bool Office::Running() const { return connection_ && connection_->Alive(); }

UnoObject Office::ServiceManager() const {
  if (!Running()) throw EOfficeError("O LibreOffice não está em execução.");
  return serviceManager_;
}

std::string FileUrl(const std::string& path) {
  std::string url = "file://";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      url += escaped;
    }
  }
  return url;
}

}  // namespace korva::office
