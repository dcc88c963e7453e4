#include "services/edoc/cte_emitido.h"

#include <vector>

#include "services/edoc/documento_impresso.h"
#include "services/edoc/leiautes_compactos.h"

namespace korva::services {

namespace {

// Groups that must be there, each one field or a choice of fields.
const std::vector<std::vector<const char*>> kObrigatorios = {
    {"CUF_5"},     {"CCT_6"},       {"CFOP_7"},  {"NATOP_8"}, {"MOD_10"},  {"SERIE_11"}, {"NCT_12"},
    {"DHEMI_13"},  {"TPEMIS_15"},   {"TPAMB_17"}, {"CNPJ_95"}, {"XNOME_97"}, {"UFINI_29"}, {"UFFIM_32"},
    {"TOMA_36", "TOMA_38"}, {"VTPREST_228"},
};

// The transported documents a CT-e declares: an NF-e by its key, a paper note by its number, or
// another document by its kind.
const std::vector<const char*> kDocumentos = {"CHAVE_156", "NDOC_133", "TPDOC_159"};

// A normal or substitute CT-e (tpCTe 0 or 3) of a service other than an intermediate redispatch or
// a multimodal leg (tpServ 3 or 4) carries documents, as the tax authority requires of it.
bool DeclaraDocumentos(const LoteDocumento& cte) {
  const std::string tipo = cte.Campo("TPCTE_18"), servico = cte.Campo("TPSERV_26");
  return (tipo.empty() || tipo == "0" || tipo == "3") && servico != "3" && servico != "4";
}

bool Presente(const LoteDocumento& cte, const std::vector<const char*>& escolha) {
  for (const char* campo : escolha)
    if (!cte.Campo(campo).empty()) return true;
  return false;
}

}  // namespace

std::string CampoObrigatorioAusenteCTe(const LoteDocumento& cte) {
  for (const auto& escolha : kObrigatorios)
    if (!Presente(cte, escolha)) return escolha.front();
  if (DeclaraDocumentos(cte) && !Presente(cte, kDocumentos)) return kDocumentos.front();
  return "";
}

std::string ChaveDosCamposCTe(const LoteDocumento& cte) {
  return ChaveDosCamposTX2(cte, {"CUF_5", "DHEMI_13", "CNPJ_95", "MOD_10", "SERIE_11", "NCT_12", "TPEMIS_15", "CCT_6"});
}

pugi::xml_node InfCteAutorizado(pugi::xml_document& documento, const std::string& chave) {
  pugi::xml_node proc = documento.append_child("cteProc");
  proc.append_attribute("xmlns") = "http://www.portalfiscal.inf.br/cte";
  proc.append_attribute("versao") = "3.00";
  pugi::xml_node inf = proc.append_child("CTe").append_child("infCte");
  inf.append_attribute("Id") = ("CTe" + chave).c_str();
  inf.append_attribute("versao") = "3.00";
  return inf;
}

const LeiauteCompacto kLeiauteCTe = {ModeloCTe, "http://www.portalfiscal.inf.br/cte", "CTe", "do CT-e", "infCTeSupl",
                                     "qrCodCTe", "https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=",
                                     "TPAMB_17", "CDV_16", ChaveDosCamposCTe};

DocumentoAssinado PreparaCTe(const LoteDocumento& cte, const CertificadoServico& certificado) {
  return PreparaCompacto(cte, kLeiauteCTe, certificado);
}

const ProcAutorizado kProcCTe = {"cteProc", "http://www.portalfiscal.inf.br/cte", "4.00", "protCTe", "chCTe",
                                 "Autorizado o uso do CT-e"};

std::string XmlAutorizadoCTe(const LoteDocumento& cte, const DocumentoAssinado& assinado, const std::string& chave,
                             const std::string& protocolo, const std::string& dataAutorizacao) {
  return DocumentoAutorizado(kProcCTe, cte.Campo("TPAMB_17"), assinado, chave, protocolo, dataAutorizacao);
}

std::string DactePdf(const LoteDocumento& cte, const std::string& chave, const std::string& protocolo,
                     const std::string& dataAutorizacao) {
  PaginaImpressa pagina;
  pagina.Linha(true, 16, "DACTE - Documento Auxiliar do Conhecimento de Transporte Eletrônico");
  pagina.Linha(false, 11, "CT-e nº " + cte.Campo("NCT_12") + "  Série " + cte.Campo("SERIE_11") + "  Emissão " +
                        cte.Campo("DHEMI_13").substr(0, 10));
  pagina.Linha(false, 11, "Natureza da prestação: " + cte.Campo("CFOP_7") + " - " + cte.Campo("NATOP_8"));
  pagina.Linha(false, 11, "Início da prestação: " + cte.Campo("XMUNINI_28") + "/" + cte.Campo("UFINI_29") +
                        "  Término: " + cte.Campo("XMUNFIM_31") + "/" + cte.Campo("UFFIM_32"));
  pagina.Espaco(4);
  pagina.CodigoBarras(chave);
  pagina.Linha(true, 11, "Chave de acesso: " + ChaveEmGrupos(chave));
  pagina.Linha(false, 11, "Protocolo de autorização: " + protocolo + "  " + dataAutorizacao);
  pagina.Espaco(4);
  pagina.Linha(true, 11, "Emitente");
  pagina.Linha(false, 11, cte.Campo("XNOME_97") + "  CNPJ " + cte.Campo("CNPJ_95"));
  pagina.Linha(true, 11, "Remetente");
  pagina.Linha(false, 11, cte.Campo("XNOME_115") + "  " + cte.Campo("CNPJ_112") + cte.Campo("CPF_113"));
  pagina.Linha(true, 11, "Destinatário");
  pagina.Linha(false, 11, cte.Campo("XNOME_202") + "  " + cte.Campo("CNPJ_199") + cte.Campo("CPF_200"));
  pagina.Linha(true, 11, "Valor total da prestação do serviço: " + cte.Campo("VTPREST_228"));
  return pagina.Pdf("DACTE");
}

const ModeloEmitido kModeloCTe = {"CT-e",          "NCT_12",     "SERIE_11",  "CUF_5",         "-procCTe.xml",
                                  "Autorizado o uso do CT-e", CampoObrigatorioAusenteCTe, ChaveDosCamposCTe, PreparaCTe,
                                  XmlAutorizadoCTe, DactePdf};

}  // namespace korva::services
