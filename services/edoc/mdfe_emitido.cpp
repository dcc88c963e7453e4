#include "services/edoc/mdfe_emitido.h"

#include <strings.h>

#include <vector>

#include "services/edoc/documento_impresso.h"
#include "services/edoc/leiautes_compactos.h"

namespace korva::services {

namespace {

const std::vector<const char*> kObrigatorios = {
    "CUF_5",     "TPAMB_6",    "TPEMIT_7",    "MOD_8",       "SERIE_9",       "NMDF_10",   "CMDF_11",
    "MODAL_13",  "DHEMI_14",   "TPEMIS_15",   "UFINI_18",    "UFFIM_19",      "CNPJ_26",   "XNOME_28",
    "CMUNDESCARGA_46", "VCARGA_73", "CUNID_74", "QCARGA_75", "PLACA_RODO_6",
};

// The values of every line of a field in the manifest (a repeated block).
std::vector<std::string> Todos(const LoteDocumento& mdfe, const std::string& nome) {
  std::vector<std::string> valores;
  const std::string prefixo = nome + "=";
  for (const std::string& linha : mdfe.linhas)
    if (linha.size() >= prefixo.size() && strncasecmp(linha.c_str(), prefixo.c_str(), prefixo.size()) == 0)
      valores.push_back(linha.substr(prefixo.size()));
  return valores;
}

}  // namespace

std::string CampoObrigatorioAusenteMDFe(const LoteDocumento& mdfe) {
  for (const char* campo : kObrigatorios)
    if (mdfe.Campo(campo).empty()) return campo;
  return "";
}

std::string ChaveDosCamposMDFe(const LoteDocumento& mdfe) {
  return ChaveDosCamposTX2(mdfe, {"CUF_5", "DHEMI_14", "CNPJ_26", "MOD_8", "SERIE_9", "NMDF_10", "TPEMIS_15", "CMDF_11"});
}

const LeiauteCompacto kLeiauteMDFe = {ModeloMDFe, "http://www.portalfiscal.inf.br/mdfe", "MDFe", "do MDF-e", "infMDFeSupl",
                                      "qrCodMDFe", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=", "TPAMB_6",
                                      "CDV_12", ChaveDosCamposMDFe};

DocumentoAssinado PreparaMDFe(const LoteDocumento& mdfe, const CertificadoServico& certificado) {
  return PreparaCompacto(mdfe, kLeiauteMDFe, certificado);
}

const ProcAutorizado kProcMDFe = {"mdfeProc", "http://www.portalfiscal.inf.br/mdfe", "3.00", "protMDFe", "chMDFe",
                                 "Autorizado o uso do MDF-e"};

std::string XmlAutorizadoMDFe(const LoteDocumento& mdfe, const DocumentoAssinado& assinado, const std::string& chave,
                              const std::string& protocolo, const std::string& dataAutorizacao) {
  return DocumentoAutorizado(kProcMDFe, mdfe.Campo("TPAMB_6"), assinado, chave, protocolo, dataAutorizacao);
}

std::string DamdfePdf(const LoteDocumento& mdfe, const std::string& chave, const std::string& protocolo,
                      const std::string& dataAutorizacao) {
  PaginaImpressa pagina;
  pagina.Linha(true, 16, "DAMDFE - Documento Auxiliar do Manifesto Eletrônico de Documentos Fiscais");
  pagina.Linha(false, 11, "MDF-e nº " + mdfe.Campo("NMDF_10") + "  Série " + mdfe.Campo("SERIE_9") + "  Emissão " +
                              mdfe.Campo("DHEMI_14").substr(0, 10));
  pagina.Linha(false, 11, "Percurso: " + mdfe.Campo("UFINI_18") + " a " + mdfe.Campo("UFFIM_19"));
  pagina.Espaco(4);
  pagina.CodigoBarras(chave);
  pagina.Linha(true, 11, "Chave de acesso: " + ChaveEmGrupos(chave));
  pagina.Linha(false, 11, "Protocolo de autorização: " + protocolo + "  " + dataAutorizacao);
  pagina.Espaco(4);
  pagina.Linha(true, 11, "Emitente");
  pagina.Linha(false, 11, mdfe.Campo("XNOME_28") + "  CNPJ " + mdfe.Campo("CNPJ_26"));
  pagina.Linha(true, 11, "Veículo: " + mdfe.Campo("PLACA_RODO_6"));
  for (const std::string& condutor : Todos(mdfe, "XNOME_RODO_13")) pagina.Linha(false, 11, "Condutor: " + condutor);
  pagina.Linha(true, 11, "Documentos");
  for (const std::string& chaveNFe : Todos(mdfe, "CHNFE_58")) pagina.Linha(false, 10, "NF-e " + ChaveEmGrupos(chaveNFe));
  for (const std::string& chaveCTe : Todos(mdfe, "CHCTE_49")) pagina.Linha(false, 10, "CT-e " + ChaveEmGrupos(chaveCTe));
  pagina.Linha(true, 11, "Valor da carga: " + mdfe.Campo("VCARGA_73") + "  Peso: " + mdfe.Campo("QCARGA_75"));
  return pagina.Pdf("DAMDFE");
}

const ModeloEmitido kModeloMDFe = {"MDF-e",          "NMDF_10",     "SERIE_9",  "CUF_5",        "-procMDFe.xml",
                                   "Autorizado o uso do MDF-e", CampoObrigatorioAusenteMDFe, ChaveDosCamposMDFe,
                                   PreparaMDFe,     XmlAutorizadoMDFe, DamdfePdf};

}  // namespace korva::services
