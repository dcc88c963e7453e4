#include "services/edoc/nota_emitida.h"

#include <pugixml.hpp>

#include <sstream>
#include <vector>

#include "platform/print/barcode.h"
#include "platform/print/pdf_document.h"
#include "server/fiscal/chave_acesso.h"

namespace korva::services {

namespace {

// Groups that must be there, each one field or a choice of fields.
const std::vector<std::vector<const char*>> kObrigatorios = {
    {"CUF_B02"},  {"CNF_B03"},   {"NATOP_B04"}, {"MOD_B06"},  {"SERIE_B07"}, {"NNF_B08"},
    {"DHEMI_B09"}, {"TPNF_B11"}, {"TPEMIS_B22"}, {"TPAMB_B24"}, {"CNPJ_C02", "CPF_C02A"}, {"XNOME_C03"},
    {"CNPJ_E02", "CPF_E03", "IDESTRANGEIRO_E03A"}, {"XNOME_E04"}, {"VNF_W16"},
};

void Filho(pugi::xml_node pai, const char* nome, const std::string& valor) {
  if (!valor.empty()) pai.append_child(nome).text().set(valor.c_str());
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
  server::PartesChaveAcesso partes;
  partes.codigoUF = static_cast<int>(NumeroDosDigitos(nota.Campo("CUF_B02")));
  const std::string emissao = nota.Campo("DHEMI_B09");  // yyyy-MM-ddTHH:mm:ss-03:00
  partes.ano = static_cast<int>(NumeroDosDigitos(emissao.substr(0, 4)));
  partes.mes = static_cast<int>(NumeroDosDigitos(emissao.substr(5, 2)));
  partes.cnpj = nota.Campo("CNPJ_C02").empty() ? nota.Campo("CPF_C02A") : nota.Campo("CNPJ_C02");
  partes.modelo = nota.Campo("MOD_B06");
  partes.serie = NumeroDosDigitos(nota.Campo("SERIE_B07"));
  partes.numero = NumeroDosDigitos(nota.Campo("NNF_B08"));
  partes.formaEmissao = static_cast<int>(NumeroDosDigitos(nota.Campo("TPEMIS_B22")));
  partes.codigoNumerico = NumeroDosDigitos(nota.Campo("CNF_B03"));
  return server::MontaChaveAcesso(partes);
}

std::string XmlAutorizado(const LoteDocumento& nota, const std::string& chave, const std::string& protocolo,
                          const std::string& dataAutorizacao) {
  pugi::xml_document documento;
  pugi::xml_node proc = documento.append_child("nfeProc");
  proc.append_attribute("xmlns") = "http://www.portalfiscal.inf.br/nfe";
  proc.append_attribute("versao") = "4.00";
  pugi::xml_node inf = proc.append_child("NFe").append_child("infNFe");
  inf.append_attribute("Id") = ("NFe" + chave).c_str();
  inf.append_attribute("versao") = "4.00";
  pugi::xml_node ide = inf.append_child("ide");
  for (const auto& [tag, campo] : std::vector<std::pair<const char*, const char*>>{
           {"cUF", "CUF_B02"}, {"cNF", "CNF_B03"}, {"natOp", "NATOP_B04"}, {"mod", "MOD_B06"}, {"serie", "SERIE_B07"},
           {"nNF", "NNF_B08"}, {"dhEmi", "DHEMI_B09"}, {"tpNF", "TPNF_B11"}, {"tpEmis", "TPEMIS_B22"},
           {"cDV", "CDV_B23"}, {"tpAmb", "TPAMB_B24"}})
    Filho(ide, tag, nota.Campo(campo));
  pugi::xml_node emit = inf.append_child("emit");
  Filho(emit, "CNPJ", nota.Campo("CNPJ_C02"));
  Filho(emit, "CPF", nota.Campo("CPF_C02A"));
  Filho(emit, "xNome", nota.Campo("XNOME_C03"));
  Filho(emit, "IE", nota.Campo("IE_C17"));
  pugi::xml_node dest = inf.append_child("dest");
  Filho(dest, "CNPJ", nota.Campo("CNPJ_E02"));
  Filho(dest, "CPF", nota.Campo("CPF_E03"));
  Filho(dest, "xNome", nota.Campo("XNOME_E04"));
  pugi::xml_node total = inf.append_child("total").append_child("ICMSTot");
  Filho(total, "vProd", nota.Campo("VPROD_W07"));
  Filho(total, "vNF", nota.Campo("VNF_W16"));
  pugi::xml_node prot = proc.append_child("protNFe");
  prot.append_attribute("versao") = "4.00";
  pugi::xml_node infProt = prot.append_child("infProt");
  Filho(infProt, "tpAmb", nota.Campo("TPAMB_B24"));
  Filho(infProt, "chNFe", chave);
  Filho(infProt, "dhRecbto", DataIsoAutorizacao(dataAutorizacao));
  Filho(infProt, "nProt", protocolo);
  Filho(infProt, "cStat", "100");
  Filho(infProt, "xMotivo", "Autorizado o uso da NF-e");
  std::ostringstream texto;
  documento.save(texto, "", pugi::format_raw | pugi::format_no_declaration);
  return texto.str();
}

std::string XmlCancelamento(const std::string& chave, const std::string& justificativa, const std::string& protocolo,
                            const std::string& data) {
  pugi::xml_document documento;
  pugi::xml_node proc = documento.append_child("procCancNFe");
  proc.append_attribute("xmlns") = "http://www.portalfiscal.inf.br/nfe";
  proc.append_attribute("versao") = "1.00";
  pugi::xml_node inf = proc.append_child("evento").append_child("infEvento");
  inf.append_attribute("Id") = ("ID110111" + chave + "01").c_str();
  Filho(inf, "cOrgao", chave.substr(0, 2));
  Filho(inf, "chNFe", chave);
  Filho(inf, "tpEvento", "110111");
  pugi::xml_node detalhe = inf.append_child("detEvento");
  detalhe.append_attribute("versao") = "1.00";
  Filho(detalhe, "descEvento", "Cancelamento");
  Filho(detalhe, "nProt", protocolo);
  Filho(detalhe, "xJust", justificativa);
  pugi::xml_node retorno = proc.append_child("retEvento").append_child("infEvento");
  Filho(retorno, "cStat", "135");
  Filho(retorno, "xMotivo", "Evento registrado e vinculado a NF-e");
  Filho(retorno, "chNFe", chave);
  Filho(retorno, "dhRegEvento", data);
  Filho(retorno, "nProt", protocolo);
  std::ostringstream texto;
  documento.save(texto, "", pugi::format_raw | pugi::format_no_declaration);
  return texto.str();
}

std::string DanfePdf(const LoteDocumento& nota, const std::string& chave, const std::string& protocolo,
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
  linha(negrito, 16, "DANFE - Documento Auxiliar da Nota Fiscal Eletrônica");
  linha(normal, 11, "NF-e nº " + nota.Campo("NNF_B08") + "  Série " + nota.Campo("SERIE_B07") + "  Emissão " +
                        nota.Campo("DHEMI_B09").substr(0, 10));
  linha(normal, 11, "Natureza da operação: " + nota.Campo("NATOP_B04"));
  y -= 4;
  const print::BarcodeImage codigo = print::EncodeBarcode(print::BarcodeKind::Code128, chave);
  print::DrawBarcode(page, codigo, 40, y - 40, 400, 40);
  y -= 56;
  linha(negrito, 11, "Chave de acesso: " + ChaveEmGrupos(chave));
  linha(normal, 11, "Protocolo de autorização: " + protocolo + "  " + dataAutorizacao);
  y -= 4;
  linha(negrito, 11, "Emitente");
  linha(normal, 11, nota.Campo("XNOME_C03") + "  CNPJ " + nota.Campo("CNPJ_C02") + nota.Campo("CPF_C02A"));
  linha(negrito, 11, "Destinatário");
  linha(normal, 11, nota.Campo("XNOME_E04") + "  " + nota.Campo("CNPJ_E02") + nota.Campo("CPF_E03"));
  linha(negrito, 11, "Valor total da nota: " + nota.Campo("VNF_W16"));
  pdf.Check("DANFE");
  return pdf.SaveToMemory();
}

const ModeloEmitido kModeloNFe = {"NF-e",       "NNF_B08",     "SERIE_B07",           "CUF_B02",
                                  "-procNFe.xml", "Autorizado o uso da NF-e", CampoObrigatorioAusente,
                                  ChaveDosCampos, XmlAutorizado,   DanfePdf};

}  // namespace korva::services
