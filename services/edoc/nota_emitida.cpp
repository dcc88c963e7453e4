#include "services/edoc/nota_emitida.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "services/edoc/documento_impresso.h"
#include "services/edoc/esquemas_xml.h"
#include "services/edoc/leiaute_nfe.h"
#include "services/edoc/regras_nfe.h"

namespace korva::services {

namespace {

// Groups that must be there, each one field or a choice of fields.
const std::vector<std::vector<const char*>> kObrigatorios = {
    {"CUF_B02"},  {"CNF_B03"},   {"NATOP_B04"}, {"MOD_B06"},  {"SERIE_B07"}, {"NNF_B08"},
    {"DHEMI_B09"}, {"TPNF_B11"}, {"TPEMIS_B22"}, {"TPAMB_B24"}, {"CNPJ_C02", "CPF_C02A"}, {"XNOME_C03"},
    {"CNPJ_E02", "CPF_E03", "IDESTRANGEIRO_E03A"}, {"XNOME_E04"}, {"VNF_W16"},
};

// The consumer note's QR code and consultation address (infNFeSupl), as the service adds them:
// the QR code of version 3 (the key, version and environment; a note issued offline also its
// day, total and the service's signature of them).
void AcrescentaQrCode(NoDocumento& nfe, const ElementoModelo& raiz, const LoteDocumento& nota,
                      const CertificadoServico& certificado) {
  const ElementoModelo* suplemento = raiz.Filho("infNFeSupl");
  if (suplemento == nullptr || nota.chave.size() != 44) return;
  const bool producao = nota.Campo("TPAMB_B24") == "1";
  const std::string sitio = producao ? "www.nfce.fazenda.sp.gov.br" : "www.homologacao.nfce.fazenda.sp.gov.br";
  std::string parametros = nota.chave + "|3|" + (producao ? "1" : "2");
  if (nota.chave[34] == '9') {
    const std::string emissao = nota.Campo("DHEMI_B09");
    parametros += "|" + (emissao.size() >= 10 ? emissao.substr(8, 2) : std::string("01")) + "|" + nota.Campo("VNF_W16") + "||";
    parametros += "|" + certificado.AssinaTexto(parametros);
  }
  NoDocumento& grupo = nfe.Novo(suplemento);
  grupo.valores.emplace_back(suplemento->Filho("qrCode"), "https://" + sitio + "/qrcode?p=" + parametros);
  grupo.valores.emplace_back(suplemento->Filho("urlChave"), sitio + "/consulta");
}

}  // namespace

std::string CampoObrigatorioAusente(const LoteDocumento& nota) {
  for (const auto& escolha : kObrigatorios) {
    bool presente = false;
    for (const char* campo : escolha) presente = presente || !nota.Campo(campo).empty();
    if (!presente) return escolha.front();
  }
  return "";
}

std::string ChaveDosCampos(const LoteDocumento& nota) {
  return ChaveDosCamposTX2(
      nota, {"CUF_B02", "DHEMI_B09", "CNPJ_C02", "MOD_B06", "SERIE_B07", "NNF_B08", "TPEMIS_B22", "CNF_B03", "CPF_C02A"});
}

DocumentoAssinado PreparaNFe(const LoteDocumento& nota, const CertificadoServico& certificado) {
  const std::string pasta = PastaEsquemasNFe();
  const LeiauteNFe& leiaute = LeiauteNFe::Da(pasta);
  const EsquemaXml& esquema = EsquemaXml::De((std::filesystem::path(pasta) / "nfe_v4.00.xsd").string());
  std::unique_ptr<NoDocumento> nfe = leiaute.Monta(nota);
  const bool consumidor = nota.Campo("MOD_B06") == "65";
  if (consumidor) AcrescentaQrCode(*nfe, leiaute.Raiz(), nota, certificado);
  DocumentoAssinado assinado =
      AssinaXml(leiaute.Xml(*nfe), "NFe" + nota.chave, certificado, &esquema, consumidor ? "da NFC-e" : "da NFe");
  if (assinado.Recusado()) return assinado;
  if (DocumentoAssinado recusa = RecusaDaChave(nota.chave, ChaveDosCampos(nota), nota.Campo("CDV_B23")); recusa.Recusado())
    return recusa;
  if (DocumentoAssinado recusa = RecusaDasRegrasNFe(*nfe); recusa.Recusado()) return recusa;
  return assinado;
}

const ProcAutorizado kProcNFe = {"nfeProc", "http://www.portalfiscal.inf.br/nfe", "4.00", "protNFe", "chNFe",
                                 "Autorizado o uso da NF-e"};

std::string XmlAutorizado(const LoteDocumento& nota, const DocumentoAssinado& assinado, const std::string& chave,
                          const std::string& protocolo, const std::string& dataAutorizacao) {
  return DocumentoAutorizado(kProcNFe, nota.Campo("TPAMB_B24"), assinado, chave, protocolo, dataAutorizacao);
}

std::string DanfePdf(const LoteDocumento& nota, const std::string& chave, const std::string& protocolo,
                     const std::string& dataAutorizacao) {
  PaginaImpressa pagina;
  pagina.Linha(true, 16, "DANFE - Documento Auxiliar da Nota Fiscal Eletrônica");
  pagina.Linha(false, 11, "NF-e nº " + nota.Campo("NNF_B08") + "  Série " + nota.Campo("SERIE_B07") + "  Emissão " +
                        nota.Campo("DHEMI_B09").substr(0, 10));
  pagina.Linha(false, 11, "Natureza da operação: " + nota.Campo("NATOP_B04"));
  pagina.Espaco(4);
  pagina.CodigoBarras(chave);
  pagina.Linha(true, 11, "Chave de acesso: " + ChaveEmGrupos(chave));
  pagina.Linha(false, 11, "Protocolo de autorização: " + protocolo + "  " + dataAutorizacao);
  pagina.Espaco(4);
  pagina.Linha(true, 11, "Emitente");
  pagina.Linha(false, 11, nota.Campo("XNOME_C03") + "  CNPJ " + nota.Campo("CNPJ_C02") + nota.Campo("CPF_C02A"));
  pagina.Linha(true, 11, "Destinatário");
  pagina.Linha(false, 11, nota.Campo("XNOME_E04") + "  " + nota.Campo("CNPJ_E02") + nota.Campo("CPF_E03"));
  pagina.Linha(true, 11, "Valor total da nota: " + nota.Campo("VNF_W16"));
  return pagina.Pdf("DANFE");
}

const ModeloEmitido kModeloNFe = {"NF-e",         "NNF_B08",      "SERIE_B07",   "CUF_B02",       "-procNFe.xml",
                                  "Autorizado o uso da NF-e", CampoObrigatorioAusente, ChaveDosCampos, PreparaNFe,
                                  XmlAutorizado,  DanfePdf};

}  // namespace korva::services
