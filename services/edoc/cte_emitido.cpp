#include "services/edoc/cte_emitido.h"

#include <pugixml.hpp>

#include <sstream>
#include <utility>
#include <vector>

#include "platform/print/barcode.h"
#include "platform/print/pdf_document.h"
#include "server/fiscal/chave_acesso.h"

namespace korva::services {

namespace {

// Groups that must be there, each one field or a choice of fields.
const std::vector<std::vector<const char*>> kObrigatorios = {
    {"CUF_5"},     {"CCT_6"},       {"CFOP_7"},  {"NATOP_8"}, {"MOD_10"},  {"SERIE_11"}, {"NCT_12"},
    {"DHEMI_13"},  {"TPEMIS_15"},   {"TPAMB_17"}, {"CNPJ_95"}, {"XNOME_97"}, {"UFINI_29"}, {"UFFIM_32"},
    {"TOMA_36", "TOMA_38"}, {"VTPREST_228"},
};

void Filho(pugi::xml_node pai, const char* nome, const std::string& valor) {
  if (!valor.empty()) pai.append_child(nome).text().set(valor.c_str());
}

void Campos(pugi::xml_node pai, const LoteDocumento& cte, const std::vector<std::pair<const char*, const char*>>& campos) {
  for (const auto& [tag, campo] : campos) Filho(pai, tag, cte.Campo(campo));
}

std::string Texto(const pugi::xml_document& documento) {
  std::ostringstream texto;
  documento.save(texto, "", pugi::format_raw | pugi::format_no_declaration);
  return texto.str();
}

}  // namespace

std::string CampoObrigatorioAusenteCTe(const LoteDocumento& cte) {
  for (const auto& escolha : kObrigatorios) {
    bool presente = false;
    for (const char* campo : escolha) presente = presente || !cte.Campo(campo).empty();
    if (!presente) return escolha.front();
  }
  return "";
}

std::string ChaveDosCamposCTe(const LoteDocumento& cte) {
  server::PartesChaveAcesso partes;
  partes.codigoUF = static_cast<int>(NumeroDosDigitos(cte.Campo("CUF_5")));
  const std::string emissao = cte.Campo("DHEMI_13");  // yyyy-MM-ddTHH:mm:ss-03:00
  partes.ano = static_cast<int>(NumeroDosDigitos(emissao.substr(0, 4)));
  partes.mes = static_cast<int>(NumeroDosDigitos(emissao.size() >= 7 ? emissao.substr(5, 2) : std::string()));
  partes.cnpj = cte.Campo("CNPJ_95");
  partes.modelo = cte.Campo("MOD_10");
  partes.serie = NumeroDosDigitos(cte.Campo("SERIE_11"));
  partes.numero = NumeroDosDigitos(cte.Campo("NCT_12"));
  partes.formaEmissao = static_cast<int>(NumeroDosDigitos(cte.Campo("TPEMIS_15")));
  partes.codigoNumerico = NumeroDosDigitos(cte.Campo("CCT_6"));
  return server::MontaChaveAcesso(partes);
}

std::string XmlAutorizadoCTe(const LoteDocumento& cte, const std::string& chave, const std::string& protocolo,
                             const std::string& dataAutorizacao) {
  pugi::xml_document documento;
  pugi::xml_node proc = documento.append_child("cteProc");
  proc.append_attribute("xmlns") = "http://www.portalfiscal.inf.br/cte";
  proc.append_attribute("versao") = "3.00";
  pugi::xml_node inf = proc.append_child("CTe").append_child("infCte");
  inf.append_attribute("Id") = ("CTe" + chave).c_str();
  inf.append_attribute("versao") = "3.00";
  Campos(inf.append_child("ide"), cte,
         {{"cUF", "CUF_5"}, {"cCT", "CCT_6"}, {"CFOP", "CFOP_7"}, {"natOp", "NATOP_8"}, {"mod", "MOD_10"},
          {"serie", "SERIE_11"}, {"nCT", "NCT_12"}, {"dhEmi", "DHEMI_13"}, {"tpEmis", "TPEMIS_15"}, {"cDV", "CDV_16"},
          {"tpAmb", "TPAMB_17"}, {"tpCTe", "TPCTE_18"}, {"UFIni", "UFINI_29"}, {"UFFim", "UFFIM_32"}});
  Campos(inf.append_child("emit"), cte, {{"CNPJ", "CNPJ_95"}, {"IE", "IE_96"}, {"xNome", "XNOME_97"}});
  Campos(inf.append_child("rem"), cte, {{"CNPJ", "CNPJ_112"}, {"CPF", "CPF_113"}, {"xNome", "XNOME_115"}});
  Campos(inf.append_child("dest"), cte, {{"CNPJ", "CNPJ_199"}, {"CPF", "CPF_200"}, {"xNome", "XNOME_202"}});
  Campos(inf.append_child("vPrest"), cte, {{"vTPrest", "VTPREST_228"}, {"vRec", "VREC_229"}});
  pugi::xml_node prot = proc.append_child("protCTe");
  prot.append_attribute("versao") = "3.00";
  pugi::xml_node infProt = prot.append_child("infProt");
  Filho(infProt, "tpAmb", cte.Campo("TPAMB_17"));
  Filho(infProt, "chCTe", chave);
  Filho(infProt, "dhRecbto", DataIsoAutorizacao(dataAutorizacao));
  Filho(infProt, "nProt", protocolo);
  Filho(infProt, "cStat", "100");
  Filho(infProt, "xMotivo", "Autorizado o uso do CT-e");
  return Texto(documento);
}

std::string XmlCancelamentoCTe(const std::string& chave, const std::string& protocolo, const std::string& data,
                               const std::string& justificativa) {
  pugi::xml_document documento;
  pugi::xml_node proc = documento.append_child("procEventoCTe");
  proc.append_attribute("xmlns") = "http://www.portalfiscal.inf.br/cte";
  proc.append_attribute("versao") = "3.00";
  pugi::xml_node inf = proc.append_child("eventoCTe").append_child("infEvento");
  inf.append_attribute("Id") = ("ID110111" + chave + "01").c_str();
  Filho(inf, "chCTe", chave);
  Filho(inf, "dhEvento", DataIsoAutorizacao(data));
  Filho(inf, "tpEvento", "110111");
  pugi::xml_node cancelamento = inf.append_child("detEvento").append_child("evCancCTe");
  Filho(cancelamento, "descEvento", "Cancelamento");
  Filho(cancelamento, "xJust", justificativa);
  pugi::xml_node ret = proc.append_child("retEventoCTe").append_child("infEvento");
  Filho(ret, "cStat", "135");
  Filho(ret, "xMotivo", "Evento registrado e vinculado a CT-e");
  Filho(ret, "chCTe", chave);
  Filho(ret, "nProt", protocolo);
  return Texto(documento);
}

std::string DactePdf(const LoteDocumento& cte, const std::string& chave, const std::string& protocolo,
                     const std::string& dataAutorizacao) {
  print::PdfDocument pdf;
  HPDF_Page page = pdf.AddPage(595, 842);
  HPDF_Font normal = pdf.Font("Helvetica");
  HPDF_Font negrito = pdf.Font("Helvetica-Bold");
  double y = 800;
  auto linha = [&](HPDF_Font font, double size, const std::string& texto) {
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(size));
    HPDF_Page_TextOut(page, 40, static_cast<HPDF_REAL>(y), print::PdfDocument::WinAnsi(texto).c_str());
    HPDF_Page_EndText(page);
    y -= size + 8;
  };
  linha(negrito, 16, "DACTE - Documento Auxiliar do Conhecimento de Transporte Eletrônico");
  linha(normal, 11, "CT-e nº " + cte.Campo("NCT_12") + "  Série " + cte.Campo("SERIE_11") + "  Emissão " +
                        cte.Campo("DHEMI_13").substr(0, 10));
  linha(normal, 11, "Natureza da prestação: " + cte.Campo("CFOP_7") + " - " + cte.Campo("NATOP_8"));
  linha(normal, 11, "Início da prestação: " + cte.Campo("XMUNINI_28") + "/" + cte.Campo("UFINI_29") +
                        "  Término: " + cte.Campo("XMUNFIM_31") + "/" + cte.Campo("UFFIM_32"));
  y -= 4;
  const print::BarcodeImage codigo = print::EncodeBarcode(print::BarcodeKind::Code128, chave);
  print::DrawBarcode(page, codigo, 40, y - 40, 400, 40);
  y -= 56;
  linha(negrito, 11, "Chave de acesso: " + ChaveEmGrupos(chave));
  linha(normal, 11, "Protocolo de autorização: " + protocolo + "  " + dataAutorizacao);
  y -= 4;
  linha(negrito, 11, "Emitente");
  linha(normal, 11, cte.Campo("XNOME_97") + "  CNPJ " + cte.Campo("CNPJ_95"));
  linha(negrito, 11, "Remetente");
  linha(normal, 11, cte.Campo("XNOME_115") + "  " + cte.Campo("CNPJ_112") + cte.Campo("CPF_113"));
  linha(negrito, 11, "Destinatário");
  linha(normal, 11, cte.Campo("XNOME_202") + "  " + cte.Campo("CNPJ_199") + cte.Campo("CPF_200"));
  linha(negrito, 11, "Valor total da prestação do serviço: " + cte.Campo("VTPREST_228"));
  pdf.Check("DACTE");
  return pdf.SaveToMemory();
}

const ModeloEmitido kModeloCTe = {"CT-e",       "NCT_12",     "SERIE_11",        "CUF_5",
                                  "-procCTe.xml", "Autorizado o uso do CT-e", CampoObrigatorioAusenteCTe,
                                  ChaveDosCamposCTe, XmlAutorizadoCTe, DactePdf};

}  // namespace korva::services
