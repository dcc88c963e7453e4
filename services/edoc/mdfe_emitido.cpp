#include "services/edoc/mdfe_emitido.h"

#include <strings.h>

#include <pugixml.hpp>

#include <sstream>
#include <utility>
#include <vector>

#include "platform/print/barcode.h"
#include "platform/print/pdf_document.h"
#include "server/fiscal/chave_acesso.h"

namespace korva::services {

namespace {

const std::vector<const char*> kObrigatorios = {
    "CUF_5",     "TPAMB_6",    "TPEMIT_7",    "MOD_8",       "SERIE_9",       "NMDF_10",   "CMDF_11",
    "MODAL_13",  "DHEMI_14",   "TPEMIS_15",   "UFINI_18",    "UFFIM_19",      "CNPJ_26",   "XNOME_28",
    "CMUNDESCARGA_46", "VCARGA_73", "CUNID_74", "QCARGA_75", "PLACA_RODO_6",
};

void Filho(pugi::xml_node pai, const char* nome, const std::string& valor) {
  if (!valor.empty()) pai.append_child(nome).text().set(valor.c_str());
}

void Campos(pugi::xml_node pai, const LoteDocumento& mdfe,
            const std::vector<std::pair<const char*, const char*>>& campos) {
  for (const auto& [tag, campo] : campos) Filho(pai, tag, mdfe.Campo(campo));
}

std::string Texto(const pugi::xml_document& documento) {
  std::ostringstream texto;
  documento.save(texto, "", pugi::format_raw | pugi::format_no_declaration);
  return texto.str();
}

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
  server::PartesChaveAcesso partes;
  partes.codigoUF = static_cast<int>(NumeroDosDigitos(mdfe.Campo("CUF_5")));
  const std::string emissao = mdfe.Campo("DHEMI_14");  // yyyy-MM-ddTHH:mm:ss-03:00
  partes.ano = static_cast<int>(NumeroDosDigitos(emissao.substr(0, 4)));
  partes.mes = static_cast<int>(NumeroDosDigitos(emissao.size() >= 7 ? emissao.substr(5, 2) : std::string()));
  partes.cnpj = mdfe.Campo("CNPJ_26");
  partes.modelo = mdfe.Campo("MOD_8");
  partes.serie = NumeroDosDigitos(mdfe.Campo("SERIE_9"));
  partes.numero = NumeroDosDigitos(mdfe.Campo("NMDF_10"));
  partes.formaEmissao = static_cast<int>(NumeroDosDigitos(mdfe.Campo("TPEMIS_15")));
  partes.codigoNumerico = NumeroDosDigitos(mdfe.Campo("CMDF_11"));
  return server::MontaChaveAcesso(partes);
}

std::string XmlAutorizadoMDFe(const LoteDocumento& mdfe, const std::string& chave, const std::string& protocolo,
                              const std::string& dataAutorizacao) {
  pugi::xml_document documento;
  pugi::xml_node proc = documento.append_child("mdfeProc");
  proc.append_attribute("xmlns") = "http://www.portalfiscal.inf.br/mdfe";
  proc.append_attribute("versao") = "3.00";
  pugi::xml_node inf = proc.append_child("MDFe").append_child("infMDFe");
  inf.append_attribute("Id") = ("MDFe" + chave).c_str();
  inf.append_attribute("versao") = "3.00";
  Campos(inf.append_child("ide"), mdfe,
         {{"cUF", "CUF_5"}, {"tpAmb", "TPAMB_6"}, {"tpEmit", "TPEMIT_7"}, {"tpTransp", "TPTRANSP_20"},
          {"mod", "MOD_8"}, {"serie", "SERIE_9"}, {"nMDF", "NMDF_10"}, {"cMDF", "CMDF_11"}, {"cDV", "CDV_12"},
          {"modal", "MODAL_13"}, {"dhEmi", "DHEMI_14"}, {"tpEmis", "TPEMIS_15"}, {"procEmi", "PROCEMI_16"},
          {"verProc", "VERPROC_17"}, {"UFIni", "UFINI_18"}, {"UFFim", "UFFIM_19"}});
  Campos(inf.append_child("emit"), mdfe, {{"CNPJ", "CNPJ_26"}, {"IE", "IE_27"}, {"xNome", "XNOME_28"}, {"xFant", "XFANT_29"}});
  pugi::xml_node documentos = inf.append_child("infDoc");
  for (const std::string& chaveNFe : Todos(mdfe, "CHNFE_58"))
    documentos.append_child("infNFe").append_child("chNFe").text().set(chaveNFe.c_str());
  for (const std::string& chaveCTe : Todos(mdfe, "CHCTE_49"))
    documentos.append_child("infCTe").append_child("chCTe").text().set(chaveCTe.c_str());
  Campos(inf.append_child("tot"), mdfe,
         {{"qCTe", "QCTE_69"}, {"qNFe", "QNFE_71"}, {"vCarga", "VCARGA_73"}, {"cUnid", "CUNID_74"},
          {"qCarga", "QCARGA_75"}});
  pugi::xml_node prot = proc.append_child("protMDFe");
  prot.append_attribute("versao") = "3.00";
  pugi::xml_node infProt = prot.append_child("infProt");
  Filho(infProt, "tpAmb", mdfe.Campo("TPAMB_6"));
  Filho(infProt, "chMDFe", chave);
  Filho(infProt, "dhRecbto", DataIsoAutorizacao(dataAutorizacao));
  Filho(infProt, "nProt", protocolo);
  Filho(infProt, "cStat", "100");
  Filho(infProt, "xMotivo", "Autorizado o uso do MDF-e");
  return Texto(documento);
}

std::string XmlCancelamentoMDFe(const std::string& chave, const std::string& protocolo, const std::string& data,
                                const std::string& justificativa) {
  pugi::xml_document documento;
  pugi::xml_node proc = documento.append_child("procCancMDFe");
  proc.append_attribute("xmlns") = "http://www.portalfiscal.inf.br/mdfe";
  proc.append_attribute("versao") = "3.00";
  pugi::xml_node inf = proc.append_child("eventoMDFe").append_child("infEvento");
  inf.append_attribute("Id") = ("ID110111" + chave + "01").c_str();
  Filho(inf, "chMDFe", chave);
  Filho(inf, "dhEvento", DataIsoAutorizacao(data));
  Filho(inf, "tpEvento", "110111");
  pugi::xml_node cancelamento = inf.append_child("detEvento").append_child("evCancMDFe");
  Filho(cancelamento, "descEvento", "Cancelamento");
  Filho(cancelamento, "xJust", justificativa);
  pugi::xml_node ret = proc.append_child("retEventoMDFe").append_child("infEvento");
  Filho(ret, "cStat", "135");
  Filho(ret, "xMotivo", "Evento registrado e vinculado a MDF-e");
  Filho(ret, "chMDFe", chave);
  Filho(ret, "nProt", protocolo);
  return Texto(documento);
}

std::string DamdfePdf(const LoteDocumento& mdfe, const std::string& chave, const std::string& protocolo,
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
  linha(negrito, 16, "DAMDFE - Documento Auxiliar do Manifesto Eletrônico de Documentos Fiscais");
  linha(normal, 11, "MDF-e nº " + mdfe.Campo("NMDF_10") + "  Série " + mdfe.Campo("SERIE_9") + "  Emissão " +
                        mdfe.Campo("DHEMI_14").substr(0, 10));
  linha(normal, 11, "Percurso: " + mdfe.Campo("UFINI_18") + " a " + mdfe.Campo("UFFIM_19"));
  y -= 4;
  const print::BarcodeImage codigo = print::EncodeBarcode(print::BarcodeKind::Code128, chave);
  print::DrawBarcode(page, codigo, 40, y - 40, 400, 40);
  y -= 56;
  linha(negrito, 11, "Chave de acesso: " + ChaveEmGrupos(chave));
  linha(normal, 11, "Protocolo de autorização: " + protocolo + "  " + dataAutorizacao);
  y -= 4;
  linha(negrito, 11, "Emitente");
  linha(normal, 11, mdfe.Campo("XNOME_28") + "  CNPJ " + mdfe.Campo("CNPJ_26"));
  linha(negrito, 11, "Veículo: " + mdfe.Campo("PLACA_RODO_6"));
  for (const std::string& condutor : Todos(mdfe, "XNOME_RODO_13")) linha(normal, 11, "Condutor: " + condutor);
  linha(negrito, 11, "Documentos");
  for (const std::string& chaveNFe : Todos(mdfe, "CHNFE_58")) linha(normal, 10, "NF-e " + ChaveEmGrupos(chaveNFe));
  for (const std::string& chaveCTe : Todos(mdfe, "CHCTE_49")) linha(normal, 10, "CT-e " + ChaveEmGrupos(chaveCTe));
  linha(negrito, 11, "Valor da carga: " + mdfe.Campo("VCARGA_73") + "  Peso: " + mdfe.Campo("QCARGA_75"));
  pdf.Check("DAMDFE");
  return pdf.SaveToMemory();
}

const ModeloEmitido kModeloMDFe = {"MDF-e",         "NMDF_10",     "SERIE_9",           "CUF_5",
                                   "-procMDFe.xml", "Autorizado o uso do MDF-e", CampoObrigatorioAusenteMDFe,
                                   ChaveDosCamposMDFe, XmlAutorizadoMDFe, DamdfePdf};

}  // namespace korva::services
