#include "services/edoc/epec_servico.h"

#include <cstdlib>
#include <filesystem>

#include <pugixml.hpp>

#include "services/common/arquivo_gravado.h"
#include "services/edoc/documento_assinado.h"
#include "services/edoc/documento_impresso.h"
#include "services/edoc/eventos_nfe_servico.h"

namespace korva::services {

namespace {

namespace fs = std::filesystem;

const char* const kSufixo = "-110140-01-procEventoNFe.xml";

std::string OuZero(const std::string& valor) { return valor.empty() ? std::string("0.00") : valor; }

bool Digitos(const std::string& texto) {
  return !texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos;
}

// The recipient's document and the values the EPEC declares, as the note gives them: "CNPJ"
// (or CPF, idEstrangeiro), vNF, vICMS, vST, tpNF.
std::map<std::string, std::string> DadosDaNota(const LoteDocumento& nota) {
  std::string documento = nota.Campo("CNPJ_E02");
  if (documento.empty()) documento = nota.Campo("CPF_E03");
  if (documento.empty()) documento = nota.Campo("IDESTRANGEIRO_E03A");
  return {{"documento", documento},
          {"vNF", OuZero(nota.Campo("VNF_W16"))},
          {"vICMS", OuZero(nota.Campo("VICMS_W04"))},
          {"vST", OuZero(nota.Campo("VST_W06"))},
          {"tpNF", nota.Campo("TPNF_B11")}};
}

// The same of a registered EPEC's procEventoNFe.
std::map<std::string, std::string> DadosDoEvento(const std::string& xml) {
  pugi::xml_document documento;
  documento.load_string(xml.c_str());
  const pugi::xml_node detalhe = documento.child("procEventoNFe").child("evento").child("infEvento").child("detEvento");
  const pugi::xml_node dest = detalhe.child("dest");
  std::string doc = dest.child_value("CNPJ");
  if (doc.empty()) doc = dest.child_value("CPF");
  if (doc.empty()) doc = dest.child_value("idEstrangeiro");
  return {{"documento", doc},
          {"vNF", dest.child_value("vNF")},
          {"vICMS", dest.child_value("vICMS")},
          {"vST", dest.child_value("vST")},
          {"tpNF", detalhe.child_value("tpNF")}};
}

bool Iguais(const std::string& a, const std::string& b, bool valor) {
  if (!valor) return a == b;
  return std::abs(std::atof(a.c_str()) - std::atof(b.c_str())) < 0.005;
}

}  // namespace

void RegistroEPEC::Carrega(const std::string& pasta) {
  pasta_ = pasta;
  if (pasta_.empty() || !fs::is_directory(pasta_)) return;
  const std::string sufixo = kSufixo;
  for (const fs::directory_entry& entrada : fs::directory_iterator(pasta_)) {
    const std::string nome = entrada.path().filename().string();
    if (nome.size() == 44 + sufixo.size() && nome.compare(44, sufixo.size(), sufixo) == 0)
      eventos_[nome.substr(0, 44)] = LeArquivo(entrada.path());
  }
}

EventoRecebido RegistroEPEC::Registra(const LoteDocumento& nota, const CertificadoServico& certificado,
                                      const std::string& protocolo) {
  EventoNFe evento;
  evento.tpEvento = "110140";
  evento.chave = nota.chave;
  evento.cOrgao = "91";
  evento.tpAmb = AmbienteDaNota(&nota);
  evento.autor = nota.Campo("CNPJ_C02").empty() ? nota.Campo("CPF_C02A") : nota.Campo("CNPJ_C02");
  evento.dhEvento = DataHoraBrasilia(std::time(nullptr));
  evento.cOrgaoAutor = nota.Campo("CUF_B02");
  const std::map<std::string, std::string> dados = DadosDaNota(nota);
  pugi::xml_document detalhe;
  pugi::xml_node det = detalhe.append_child("detEvento");
  det.append_attribute("versao") = "1.00";
  det.append_child("descEvento").text() = "EPEC";
  det.append_child("cOrgaoAutor").text() = nota.Campo("CUF_B02").c_str();
  det.append_child("tpAutor").text() = "1";
  const std::string aplicacao = nota.Campo("VERPROC_B27");
  det.append_child("verAplic").text() = (aplicacao.empty() ? std::string("KORVA") : aplicacao).c_str();
  det.append_child("dhEmi").text() = nota.Campo("DHEMI_B09").c_str();
  det.append_child("tpNF").text() = dados.at("tpNF").c_str();
  det.append_child("IE").text() = nota.Campo("IE_C17").c_str();
  pugi::xml_node dest = det.append_child("dest");
  const std::string uf = nota.Campo("UF_E12");
  dest.append_child("UF").text() = (uf.empty() ? std::string("EX") : uf).c_str();
  const char* tipoDocumento = !nota.Campo("CNPJ_E02").empty() ? "CNPJ"
                              : !nota.Campo("CPF_E03").empty() ? "CPF"
                                                               : "idEstrangeiro";
  dest.append_child(tipoDocumento).text() = dados.at("documento").c_str();
  // A recipient without a state registration of digits (ISENTO, none) declares none.
  if (Digitos(nota.Campo("IE_E17"))) dest.append_child("IE").text() = nota.Campo("IE_E17").c_str();
  for (const char* valor : {"vNF", "vICMS", "vST"}) dest.append_child(valor).text() = dados.at(valor).c_str();
  evento.detEvento = TextoXml(detalhe);

  const EventoRecebido recebido = RecebeEventoNFe(evento, certificado);
  if (recebido.Recusado()) return recebido;
  EventoRecebido registrado =
      RegistraEventoNFe(evento, recebido, "136", "Evento registrado, mas não vinculado a NF-e", protocolo);
  eventos_[nota.chave] = registrado.xml;
  if (!pasta_.empty()) GravaNaPasta(pasta_, nota.chave + kSufixo, registrado.xml);
  return registrado;
}

std::optional<EventoRecebido> RegistroEPEC::RecusaDaNota(const LoteDocumento& nota) const {
  EventoRecebido recusa;
  auto registrado = eventos_.find(nota.chave);
  if (registrado == eventos_.end()) {
    recusa.cstat = "468";
    recusa.xmotivo = "Rejeição: NF-e com Tipo Emissão = 4, sem EPEC correspondente";
    return recusa;
  }
  const std::map<std::string, std::string> doEvento = DadosDoEvento(registrado->second), daNota = DadosDaNota(nota);
  for (const auto& [campo, valor] : doEvento)
    if (!Iguais(valor, daNota.at(campo), campo[0] == 'v')) {
      recusa.cstat = "467";
      recusa.xmotivo = "Rejeição: Dados da NF-e divergentes do EPEC";
      return recusa;
    }
  return std::nullopt;
}

}  // namespace korva::services
