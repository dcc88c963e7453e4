#include "services/edoc/nfce_emitida.h"

#include <vector>

#include "platform/print/barcode.h"
#include "platform/print/pdf_document.h"
#include "services/edoc/nota_emitida.h"

namespace korva::services {

namespace {

const std::vector<const char*> kObrigatorios = {
    "CUF_B02",  "CNF_B03",  "NATOP_B04",  "MOD_B06",   "SERIE_B07", "NNF_B08", "DHEMI_B09",
    "TPNF_B11", "TPEMIS_B22", "TPAMB_B24", "CNPJ_C02", "XNOME_C03", "VNF_W16",
};

// An item of the NFC-e: its fields between "INCLUIRITEM" and "SALVARITEM".
struct Item {
  std::string descricao, quantidade, valor;
};

std::vector<Item> Itens(const LoteDocumento& nfce) {
  std::vector<Item> itens;
  LoteDocumento item;
  bool aberto = false;
  for (const std::string& linha : nfce.linhas) {
    if (linha == "INCLUIRITEM") {
      aberto = true;
      item.linhas.clear();
    } else if (linha == "SALVARITEM") {
      aberto = false;
      itens.push_back({item.Campo("XPROD_I04"), item.Campo("QCOM_I10"), item.Campo("VPROD_I11")});
    } else if (aberto) {
      item.linhas.push_back(linha);
    }
  }
  return itens;
}

}  // namespace

std::string CampoObrigatorioAusenteNFCe(const LoteDocumento& nfce) {
  for (const char* campo : kObrigatorios)
    if (nfce.Campo(campo).empty()) return campo;
  return "";
}

std::string DanfeNFCePdf(const LoteDocumento& nfce, const std::string& chave, const std::string& protocolo,
                         const std::string& dataAutorizacao) {
  const std::vector<Item> itens = Itens(nfce);
  print::PdfDocument pdf;
  // 80 mm wide, as a receipt printer's paper, and as long as its lines.
  const double largura = 226;
  const double altura = 360 + 12.0 * static_cast<double>(itens.size());
  HPDF_Page page = pdf.AddPage(largura, altura);
  HPDF_Font normal = pdf.Font("Helvetica");
  HPDF_Font negrito = pdf.Font("Helvetica-Bold");
  double y = altura - 24;
  auto linha = [&](HPDF_Font font, double size, const std::string& texto) {
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(size));
    HPDF_Page_TextOut(page, 10, static_cast<HPDF_REAL>(y), print::PdfDocument::WinAnsi(texto).c_str());
    HPDF_Page_EndText(page);
    y -= size + 4;
  };
  linha(negrito, 8, nfce.Campo("XNOME_C03"));
  linha(normal, 7, "CNPJ " + nfce.Campo("CNPJ_C02") + "  IE " + nfce.Campo("IE_C17"));
  linha(negrito, 7, "DANFE NFC-e - Documento Auxiliar da Nota Fiscal");
  linha(negrito, 7, "de Consumidor Eletrônica");
  for (const Item& item : itens) linha(normal, 7, item.descricao + "  " + item.quantidade + "  " + item.valor);
  linha(negrito, 8, "Valor a pagar R$ " + nfce.Campo("VNF_W16"));
  linha(normal, 7, "NFC-e nº " + nfce.Campo("NNF_B08") + "  Série " + nfce.Campo("SERIE_B07") + "  " +
                       nfce.Campo("DHEMI_B09").substr(0, 10));
  linha(normal, 6, "Chave de acesso: " + ChaveEmGrupos(chave));
  linha(normal, 6, "Protocolo de autorização: " + protocolo + "  " + dataAutorizacao);
  const std::string consumidor = nfce.Campo("CPF_E03") + nfce.Campo("CNPJ_E02");
  linha(normal, 6, consumidor.empty() ? std::string("Consumidor não identificado") : "Consumidor " + consumidor);
  const print::BarcodeImage qr = print::EncodeBarcode(
      print::BarcodeKind::QrCode, "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=" + chave + "|2|" +
                                      nfce.Campo("TPAMB_B24"));
  print::DrawBarcode(page, qr, 58, y - 120, 110, 110);
  pdf.Check("DANFE NFC-e");
  return pdf.SaveToMemory();
}

const ModeloEmitido kModeloNFCe = {"NFC-e",       "NNF_B08",     "SERIE_B07",           "CUF_B02",
                                   "-procNFe.xml", "Autorizado o uso da NF-e", CampoObrigatorioAusenteNFCe,
                                   ChaveDosCampos, XmlAutorizado,   DanfeNFCePdf};

}  // namespace korva::services
