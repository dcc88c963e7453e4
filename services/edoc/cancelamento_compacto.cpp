#include "services/edoc/cancelamento_compacto.h"

#include <ctime>
#include <memory>
#include <sstream>

#include <pugixml.hpp>

#include "services/edoc/documento_assinado.h"
#include "services/edoc/documento_xml.h"
#include "services/edoc/modelo_xml.h"

namespace korva::services {

namespace {

// The cancellation event of a layout, each leaf with the number of the field that fills it
// (CampoTx2 ids below): the layout's names (its proc, event and registration elements, the key's
// element and the cancellation group), version, the digits of the Id and the sequence's pattern.
std::string ModeloEvento(const std::string& documento, const std::string& versao, const std::string& digitosId,
                         const std::string& sequencia) {
  const std::string data = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}";
  const std::string v = versao.substr(0, 1) + "\\." + versao.substr(2);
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
         "   tpEvento 10 110111\n"
         "   nSeqEvento 11 " + sequencia + "\n"
         "   detEvento\n"
         "    @versaoEvento 12 " + v + "\n"
         "    evCanc" + documento + "\n"
         "     descEvento 13 Cancelamento\n"
         "     nProt 14 [0-9]{15}\n"
         "     xJust 15\n"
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
  const ElementoModelo& modelo;
  const Localizador& local;
  const char* ns;
  const char* sequenciaNoId;  // the sequence as the Id carries it
  const char* documento;      // "do CT-e", in a refusal's text
  const char* motivo;         // the registration's text
};

const Leiaute& LeiauteDe(DocumentoCancelado documento) {
  // The CT-e's sequence goes in three digits in its Id, the MDF-e's in two.
  static const ElementoModelo cte = LerModeloCompacto(ModeloEvento("CTe", "4.00", "53", "[1-9][0-9]{0,2}")),
                              mdfe = LerModeloCompacto(ModeloEvento("MDFe", "3.00", "52", "[1-9][0-9]|0?[1-9]"));
  static const Localizador localCTe = LocalizadorPorCampo(cte), localMDFe = LocalizadorPorCampo(mdfe);
  static const Leiaute leiautes[] = {
      {cte, localCTe, "http://www.portalfiscal.inf.br/cte", "001", "do evento do CT-e",
       "Evento registrado e vinculado a CT-e"},
      {mdfe, localMDFe, "http://www.portalfiscal.inf.br/mdfe", "01", "do evento do MDF-e",
       "Evento registrado e vinculado a MDF-e"}};
  return leiautes[documento == DocumentoCancelado::CTe ? 0 : 1];
}

size_t Caracteres(const std::string& texto) {
  size_t n = 0;
  for (unsigned char c : texto) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

}  // namespace

std::string RecusaDaJustificativa(const std::string& justificativa) {
  bool doLeiaute = !justificativa.empty() && justificativa.front() != ' ' && justificativa.back() != ' ';
  for (size_t i = 0; doLeiaute && i < justificativa.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(justificativa[i]);
    if (c < 0x20 || c == 0x7F || c > 0xC3) doLeiaute = false;
    if (c >= 0xC2) ++i;
  }
  const size_t tamanho = Caracteres(justificativa);
  if (doLeiaute && tamanho >= 15 && tamanho <= 255) return "";
  return "Rejeição: Falha no Schema XML - a justificativa (xJust) deve ter de 15 a 255 caracteres, sem brancos nas "
         "pontas; a enviada tem " +
         std::to_string(tamanho);
}

EventoRecebido CancelamentoRegistrado(DocumentoCancelado documento, const CancelamentoDocumento& cancelamento,
                                      const CertificadoServico& certificado) {
  const Leiaute& leiaute = LeiauteDe(documento);
  const std::string id = "ID110111" + cancelamento.chave + leiaute.sequenciaNoId;
  const std::string uf = cancelamento.chave.substr(0, 2);
  const std::string registro = DataHoraBrasilia(std::time(nullptr));
  const bool cpf = cancelamento.autor.size() == 11;
  const std::string elementoChave = documento == DocumentoCancelado::CTe ? "chCTe" : "chMDFe";
  BlocoTx2 campos;
  for (const auto& [nome, numero, valor] : std::vector<std::tuple<const char*, const char*, std::string>>{
           {"versao", "1", documento == DocumentoCancelado::CTe ? "4.00" : "3.00"},
           {"versao", "2", documento == DocumentoCancelado::CTe ? "4.00" : "3.00"},
           {"Id", "3", id},
           {"cOrgao", "4", uf},
           {"tpAmb", "5", cancelamento.tpAmb},
           {cpf ? "CPF" : "CNPJ", cpf ? "7" : "6", cancelamento.autor},
           {elementoChave.c_str(), "8", cancelamento.chave},
           {"dhEvento", "9", cancelamento.dhEvento},
           {"tpEvento", "10", "110111"},
           {"nSeqEvento", "11", "1"},
           {"versaoEvento", "12", documento == DocumentoCancelado::CTe ? "4.00" : "3.00"},
           {"descEvento", "13", "Cancelamento"},
           {"nProt", "14", cancelamento.protocoloAutorizacao},
           {"xJust", "15", cancelamento.justificativa},
           {"versao", "16", documento == DocumentoCancelado::CTe ? "4.00" : "3.00"},
           {"tpAmb", "17", cancelamento.tpAmb},
           {"verAplic", "18", "KORVA-EDOC-1.0"},
           {"cOrgao", "19", uf},
           {"cStat", "20", "135"},
           {"xMotivo", "21", leiaute.motivo},
           {elementoChave.c_str(), "22", cancelamento.chave},
           {"tpEvento", "23", "110111"},
           {"xEvento", "24", "Cancelamento registrado"},
           {"nSeqEvento", "25", "1"},
           {"dhRegEvento", "26", registro},
           {"nProt", "27", cancelamento.protocolo}})
    campos.campos.push_back(CampoTx2{nome, numero, valor});
  const std::unique_ptr<NoDocumento> arvore = MontaDocumento(leiaute.modelo, campos, leiaute.local);
  EventoRecebido resultado;
  if (const std::string falta = ElementoAusente(*arvore); !falta.empty()) {
    resultado.cstat = "215";
    resultado.xmotivo = FalhaDeEsquema(leiaute.documento, falta).xmotivo;
    return resultado;
  }
  pugi::xml_document xml;
  EscreveXml(*arvore, leiaute.ns, xml);
  std::ostringstream texto;
  xml.save(texto, "", pugi::format_raw | pugi::format_no_declaration);
  const DocumentoAssinado assinado = AssinaXml(texto.str(), id, certificado, nullptr, leiaute.documento);
  if (assinado.Recusado()) {
    resultado.cstat = "215";
    resultado.xmotivo = assinado.xmotivo;
    return resultado;
  }
  resultado.cstat = "135";
  resultado.xmotivo = leiaute.motivo;
  resultado.xml = assinado.xml;
  resultado.protocolo = cancelamento.protocolo;
  resultado.dhRegEvento = registro;
  return resultado;
}

}  // namespace korva::services
