#include "support/fakes/soap_fake.h"

#include "services/http/soap_mensagem.h"

#include <mutex>
#include <vector>

namespace korva::test {

struct SoapFake::Script {
  struct Entry {
    bool byAction;
    std::string key;
    FakeReply reply;
  };
  std::mutex mutex;
  std::vector<Entry> entries;
};

SoapFake::SoapFake(HttpFake& server, std::string path)
    : server_(server), path_(std::move(path)), script_(std::make_shared<Script>()) {
  std::shared_ptr<Script> script = script_;
  server_.On("POST", path_, [script](const RecordedRequest& request) {
    const std::string action = SoapAction(request);
    const std::string operation = OperationName(request);
    const bool soap12 = IsSoap12(request);
    std::lock_guard lock(script->mutex);
    for (auto entry = script->entries.rbegin(); entry != script->entries.rend(); ++entry)
      if (entry->key == (entry->byAction ? action : operation)) return soap12 ? As12(entry->reply) : entry->reply;
    FakeReply fault =
        Fault("soap:Client", "no scripted answer for action '" + action + "', operation '" + operation + "'");
    return soap12 ? As12(fault) : fault;
  });
}

void SoapFake::OnAction(const std::string& soapAction, FakeReply reply) {
  std::lock_guard lock(script_->mutex);
  script_->entries.push_back({true, soapAction, std::move(reply)});
}

void SoapFake::OnOperation(const std::string& localName, FakeReply reply) {
  std::lock_guard lock(script_->mutex);
  script_->entries.push_back({false, localName, std::move(reply)});
}

FakeReply SoapFake::Answer(const std::string& bodyXml) { return services::RespostaSoap(bodyXml); }

FakeReply SoapFake::Fault(const std::string& faultCode, const std::string& faultString, int status) {
  return services::FalhaSoap(faultCode, faultString, status);
}

bool SoapFake::IsSoap12(const RecordedRequest& request) { return services::SoapEh12(request); }

FakeReply SoapFake::As12(FakeReply reply) { return services::ComoSoap12(std::move(reply)); }

std::string SoapFake::SoapAction(const RecordedRequest& request) { return services::SoapAcao(request); }

std::string SoapFake::OperationName(const RecordedRequest& request) { return services::SoapOperacao(request); }

}  // namespace korva::test
