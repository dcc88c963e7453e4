#include "services/edoc/nfse_emitida.h"

#include "services/edoc/documento_impresso.h"

namespace korva::services {

namespace {

// A field of either layout: the generic one's, else BIRIGUI's.
std::string Campo(const LoteDocumento& rps, const char* generico, const char* birigui) {
  const std::string valor = rps.Campo(generico);
  return valor.empty() ? rps.Campo(birigui) : valor;
}

std::string SemChave(const LoteDocumento&) { return ""; }

std::string SemXml(const LoteDocumento&, const DocumentoAssinado&, const std::string&, const std::string&, const std::string&) {
  return "";
}

}  // namespace

std::string NumeroRps(const LoteDocumento& rps) { return Campo(rps, "NUMERORPS", "NUMERORT"); }

std::string SerieRps(const LoteDocumento& rps) { return Campo(rps, "SERIERPS", "CODIGOSERIERT"); }

std::string CampoObrigatorioAusenteNFSe(const LoteDocumento& rps) {
  if (NumeroRps(rps).empty()) return "NumeroRps";
  if (SerieRps(rps).empty()) return "SerieRps";
  if (Campo(rps, "DATAEMISSAO", "DATAEMISSAORT").empty()) return "DataEmissao";
  if (rps.Campo("IDINTEGRACAO").empty()) return "idIntegracao";
  if (rps.Campo("CPFCNPJTOMADOR").empty()) return "CpfCnpjTomador";
  return "";
}

std::string NfsePdf(const LoteDocumento& rps, const std::string& /*chave*/, const std::string& protocolo,
                    const std::string& dataAutorizacao) {
  PaginaImpressa pagina;
  pagina.Linha(true, 16, "NFS-e - Nota Fiscal de Serviços Eletrônica");
  pagina.Linha(false, 11, "RPS nº " + NumeroRps(rps) + "  Série " + SerieRps(rps) + "  Emissão " +
                              Campo(rps, "DATAEMISSAO", "DATAEMISSAORT").substr(0, 10));
  pagina.Linha(false, 11, "Protocolo: " + protocolo + "  " + dataAutorizacao);
  pagina.Espaco(4);
  pagina.Linha(true, 11, "Prestador");
  pagina.Linha(false, 11, rps.Campo("RAZAOSOCIALPRESTADOR"));
  pagina.Linha(true, 11, "Tomador");
  pagina.Linha(false, 11, Campo(rps, "RAZAOSOCIALTOMADOR", "RAZAOTOMADOR") + "  " + rps.Campo("CPFCNPJTOMADOR"));
  pagina.Linha(true, 11, "Serviço");
  pagina.Linha(false, 11, Campo(rps, "DISCRIMINACAOSERVICO", "DESCRICAO"));
  return pagina.Pdf("NFS-e");
}

const ModeloEmitido kModeloNFSe = {"NFS-e", "NUMERORPS", "SERIERPS", "", "-nfse.xml", "Autorizada pela prefeitura",
                                   CampoObrigatorioAusenteNFSe, SemChave, nullptr, SemXml, NfsePdf};

}  // namespace korva::services
