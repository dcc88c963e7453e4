#include "integrations/multicte/contracts/registro_contratos.h"

#include <set>

#include "integrations/multicte/contracts/icargas.h"
#include "integrations/multicte/contracts/servicos_documentos.h"
#include "platform/base/exceptions.h"

namespace korva::integrations::contratos {

namespace {

void RegistraInterface(const InterfaceContrato& contrato) {
  net::SoapInterfaceInfo info;
  info.Name = contrato.nome;
  info.Namespace = kNamespaceServico;
  info.Encoding = "utf-8";
  info.Style = net::SoapStyle::DocumentLiteral;
  info.Version = contrato.versao;
  info.ActionSeparator = contrato.nome + "/";
  for (const OperacaoContrato& operacao : contrato.operacoes) info.Operations.push_back(operacao.nome);
  net::InvRegistry().RegisterInterface(std::move(info));
}

void RegistraTiposModulo(const std::string& modulo) {
  const RegistroContratos& registro = Contratos();
  std::set<std::string> enumeracoes;
  for (const std::string& nome : registro.NomesClasses(modulo)) {
    const ClasseContrato& classe = registro.Classe(modulo, nome);
    net::InvRegistry().RegisterType({classe.xml, classe.Namespace()});
    for (const Propriedade& p : classe.propriedades) {
      if (p.tipo == TipoValor::Enumerado) enumeracoes.insert(p.referencia);
      if (!p.lista) continue;
      if (p.tipo == TipoValor::Objeto && registro.TemClasse(classe.modulo, p.referencia)) {
        const ClasseContrato& item = registro.Classe(classe.modulo, p.referencia);
        net::InvRegistry().RegisterType({"ArrayOf" + item.xml, item.Namespace()});
      } else if (p.tipo != TipoValor::Objeto && p.tipo != TipoValor::Enumerado) {
        net::InvRegistry().RegisterType({"ArrayOf" + p.nomeItem, kNamespaceArrays});
      }
    }
  }
  for (const std::string& nome : enumeracoes)
    if (registro.TemEnum(nome)) {
      const Enumeracao& e = registro.Enum(nome);
      net::InvRegistry().RegisterType({e.xml, e.Namespace()});
    }
}

}  // namespace

void RegistraContratosMultiCTe() {
  for (const InterfaceContrato* contrato : {&InterfaceICargas(), &InterfaceINFe(), &InterfaceICTe(), &InterfaceIMDFe()}) {
    RegistraInterface(*contrato);
    RegistraTiposModulo(contrato->modulo);
    for (const OperacaoContrato& operacao : contrato->operacoes)
      for (const Propriedade& p : operacao.parametros) {
        if (p.tipo == TipoValor::Fluxo) net::InvRegistry().RegisterType({"StreamBody", kNamespaceMensagem});
        if (p.lista && p.tipo != TipoValor::Objeto) net::InvRegistry().RegisterType({"ArrayOf" + p.nomeItem, kNamespaceArrays});
      }
  }
}

const net::SoapInterfaceInfo& InterfaceRegistrada(const InterfaceContrato& contrato) {
  const net::SoapInterfaceInfo* info = net::InvRegistry().FindInterface(contrato.nome);
  if (info == nullptr) {
    RegistraContratosMultiCTe();
    info = net::InvRegistry().FindInterface(contrato.nome);
  }
  if (info == nullptr) throw Exception("Interface " + contrato.nome + " não registrada.");
  return *info;
}

}  // namespace korva::integrations::contratos
