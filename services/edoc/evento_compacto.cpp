#include "services/edoc/evento_compacto.h"

#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <tuple>

#include <pugixml.hpp>

#include "services/edoc/documento_assinado.h"
#include "services/edoc/documento_xml.h"
#include "services/edoc/modelo_xml.h"

namespace korva::services {

namespace {

// The number of the first field of the event's own group (CampoTx2 ids below).
constexpr int kPrimeiroCampoDoDetalhe = 100;

// The event's own group of each event the service registers: its name and leaves, each leaf with
// its pattern ("" for a text the layout only bounds).
struct GrupoDoEvento {
  const char* tpEvento;
  const char* nome;  // "evCanc" + the document, "evEncMDFe"
  std::vector<std::pair<const char*, const char*>> folhas;
  const char* xEvento;
};

GrupoDoEvento Grupo(DocumentoDoEvento documento, TipoEventoCompacto tipo) {
  if (tipo == TipoEventoCompacto::Encerramento)
    return {"110112",
            "evEncMDFe",
            {{"descEvento", "Encerramento"},
             {"nProt", "[0-9]{15}"},
             {"dtEnc", "[0-9]{4}-[0-9]{2}-[0-9]{2}"},
             {"cUF", "[0-9]{2}"},
             {"cMun", "[0-9]{7}"}},
            "Encerramento registrado"};
  return {"110111",
          documento == DocumentoDoEvento::CTe ? "evCancCTe" : "evCancMDFe",
          {{"descEvento", "Cancelamento"}, {"nProt", "[0-9]{15}"}, {"xJust", ""}},
          "Cancelamento registrado"};
}

// The event of a layout, each leaf with the number of the field that fills it: the layout's names
// (its proc, event and registration elements, the key's element), version, the digits of the Id,
// the sequence's pattern and the event's own group.
std::string ModeloEvento(const std::string& documento, const std::string& versao, const std::string& digitosId,
                         const std::string& sequencia, const GrupoDoEvento& grupo) {
  const std::string data = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}";
  const std::string v = versao.substr(0, 1) + "\\." + versao.substr(2);
  std::string detalhe = "    " + std::string(grupo.nome) + "\n";
  int campo = kPrimeiroCampoDoDetalhe;
  for (const auto& [folha, padrao] : grupo.folhas)
    detalhe += "     " + std::string(folha) + " " + std::to_string(campo++) + (*padrao ? " " + std::string(padrao) : "") + "\n";
  return "procEvento" + documento + "\n"
         " @versao 1 " + v + "\n"
         " evento" + documento + "\n"
         "  @versao 2 " + v + "\n"
         "  infEvento\n"
         "   @Id 3 ID[0-9]{" + digitosId + "}\n"
         "   cOrgao 4 [0-9]{2}\n"
         "   tpAmb 5 [12]\n"
         "   (one)\n"
         "    CNPJ 6 [0-9]{14}\n"
         "    CPF 7 [0-9]{11}\n"
         "   ch" + documento + " 8 [0-9]{44}\n"
         "   dhEvento 9 " + data + "[-+][0-9]{2}:[0-9]{2}\n"
         "   tpEvento 10 " + grupo.tpEvento + "\n"
         "   nSeqEvento 11 " + sequencia + "\n"
         "   detEvento\n"
         "    @versaoEvento 12 " + v + "\n" +
         detalhe +
         " retEvento" + documento + "\n"
         "  @versao 16 " + v + "\n"
         "  infEvento\n"
         "   tpAmb 17 [12]\n"
         "   verAplic 18\n"
         "   cOrgao 19 [0-9]{2}\n"
         "   cStat 20 [0-9]{3}\n"
         "   xMotivo 21\n"
         "   ch" + documento + "? 22 [0-9]{44}\n"
         "   tpEvento? 23 [0-9]{6}\n"
         "   xEvento? 24\n"
         "   nSeqEvento? 25 " + sequencia + "\n"
         "   dhRegEvento 26 " + data + "-0[1-4]:00\n"
         "   nProt? 27 [0-9]{15}\n";
}

struct Leiaute {
  ElementoModelo modelo;
  Localizador local;
};

struct Documento {
  const char* nome;     // "CTe", "MDFe"
  const char* versao;
  const char* digitosId;
  const char* sequencia;  // the sequence's pattern
  const char* ns;
  const char* descricao;  // "do evento do CT-e", in a refusal's text
  const char* motivo;     // the registration's text
  int digitosSequencia;   // the sequence as the Id carries it
};

const Documento& DadosDe(DocumentoDoEvento documento) {
  // The CT-e's sequence goes in three digits in its Id, the MDF-e's in two.
  static const Documento documentos[] = {
      {"CTe", "4.00", "53", "[1-9][0-9]{0,2}", "http://www.portalfiscal.inf.br/cte", "do evento do CT-e",
       "Evento registrado e vinculado a CT-e", 3},
      {"MDFe", "3.00", "52", "[1-9][0-9]|0?[1-9]", "http://www.portalfiscal.inf.br/mdfe", "do evento do MDF-e",
       "Evento registrado e vinculado a MDF-e", 2}};
  return documentos[documento == DocumentoDoEvento::CTe ? 0 : 1];
}

// Each layout's model, read once.
const Leiaute& LeiauteDe(DocumentoDoEvento documento, TipoEventoCompacto tipo) {
  static std::mutex mutex;
  static std::map<std::pair<DocumentoDoEvento, TipoEventoCompacto>, std::unique_ptr<Leiaute>> lidos;
  std::lock_guard lock(mutex);
  std::unique_ptr<Leiaute>& leiaute = lidos[{documento, tipo}];
  if (!leiaute) {
    const Documento& dados = DadosDe(documento);
    leiaute = std::make_unique<Leiaute>();
    leiaute->modelo =
        LerModeloCompacto(ModeloEvento(dados.nome, dados.versao, dados.digitosId, dados.sequencia, Grupo(documento, tipo)));
    leiaute->local = LocalizadorPorCampo(leiaute->modelo);
  }
  return *leiaute;
}

// The sequence as the Id writes it: in its digits, or as it came when it is no number (the
// model then names the sequence).
std::string SequenciaNoId(const std::string& sequencia, int digitos) {
  if (sequencia.empty() || sequencia.size() > static_cast<size_t>(digitos) ||
      sequencia.find_first_not_of("0123456789") != std::string::npos)
    return sequencia;
  return std::string(digitos - sequencia.size(), '0') + sequencia;
}

}  // namespace

EventoRecebido EventoCompactoRegistrado(const EventoCompacto& evento, const CertificadoServico& certificado) {
  const Documento& dados = DadosDe(evento.documento);
  const GrupoDoEvento grupo = Grupo(evento.documento, evento.tipo);
  const Leiaute& leiaute = LeiauteDe(evento.documento, evento.tipo);
  const std::string id = std::string("ID") + grupo.tpEvento + evento.chave +
                         SequenciaNoId(evento.nSeqEvento, dados.digitosSequencia);
  const std::string uf = evento.chave.substr(0, 2);
  const std::string registro = DataHoraBrasilia(std::time(nullptr));
  const bool cpf = evento.autor.size() == 11;
  const std::string elementoChave = std::string("ch") + dados.nome;
  BlocoTx2 campos;
  for (const auto& [nome, numero, valor] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"versao", "1", dados.versao},
           {"versao", "2", dados.versao},
           {"Id", "3", id},
           {"cOrgao", "4", uf},
           {"tpAmb", "5", evento.tpAmb},
           {cpf ? "CPF" : "CNPJ", cpf ? "7" : "6", evento.autor},
           {elementoChave, "8", evento.chave},
           {"dhEvento", "9", evento.dhEvento},
           {"tpEvento", "10", grupo.tpEvento},
           {"nSeqEvento", "11", evento.nSeqEvento},
           {"versaoEvento", "12", dados.versao},
           {"versao", "16", dados.versao},
           {"tpAmb", "17", evento.tpAmb},
           {"verAplic", "18", "KORVA-EDOC-1.0"},
           {"cOrgao", "19", uf},
           {"cStat", "20", "135"},
           {"xMotivo", "21", dados.motivo},
           {elementoChave, "22", evento.chave},
           {"tpEvento", "23", grupo.tpEvento},
           {"xEvento", "24", grupo.xEvento},
           {"nSeqEvento", "25", evento.nSeqEvento},
           {"dhRegEvento", "26", registro},
           {"nProt", "27", evento.protocolo}})
    campos.campos.push_back(CampoTx2{nome, numero, valor});
  // The group's leaves take the values given for them; a leaf given none is left out, and the
  // model names it.
  int numero = kPrimeiroCampoDoDetalhe;
  for (const auto& [folha, padrao] : grupo.folhas) {
    std::string valor = folha == std::string("descEvento") ? padrao : std::string();
    for (const auto& [nome, dado] : evento.detalhe)
      if (nome == folha) valor = dado;
    if (!valor.empty()) campos.campos.push_back(CampoTx2{folha, std::to_string(numero), valor});
    ++numero;
  }
  const std::unique_ptr<NoDocumento> arvore = MontaDocumento(leiaute.modelo, campos, leiaute.local);
  EventoRecebido resultado;
  if (const std::string falta = ElementoAusente(*arvore); !falta.empty()) {
    resultado.cstat = "215";
    resultado.xmotivo = FalhaDeEsquema(dados.descricao, falta).xmotivo;
    return resultado;
  }
  pugi::xml_document xml;
  EscreveXml(*arvore, dados.ns, xml);
  std::ostringstream texto;
  xml.save(texto, "", pugi::format_raw | pugi::format_no_declaration);
  const DocumentoAssinado assinado = AssinaXml(texto.str(), id, certificado, nullptr, dados.descricao);
  if (assinado.Recusado()) {
    resultado.cstat = "215";
    resultado.xmotivo = assinado.xmotivo;
    return resultado;
  }
  resultado.cstat = "135";
  resultado.xmotivo = dados.motivo;
  resultado.xml = assinado.xml;
  resultado.protocolo = evento.protocolo;
  resultado.dhRegEvento = registro;
  return resultado;
}

}  // namespace korva::services
