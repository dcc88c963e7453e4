#include "services/edoc/nfce_emitida.h"

#include <vector>

#include "services/edoc/documento_impresso.h"
#include "services/edoc/nota_emitida.h"

namespace korva::services {

namespace {

const std::vector<const char*> kObrigatorios = {
    "CUF_B02",  "CNF_B03",  "NATOP_B04",  "MOD_B06",   "SERIE_B07", "NNF_B08", "DHEMI_B09",
    "TPNF_B11", "TPEMIS_B22", "TPAMB_B24", "CNPJ_C02", "XNOME_C03", "VNF_W16",
    // The payment group: an NFC-e says how the consumer paid it.
    "TPAG_YA02", "VPAG_YA03",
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
  // 80 mm wide, as a receipt printer's paper, and as long as its lines.
  PaginaImpressa pagina(226, 400 + 15.0 * static_cast<double>(itens.size()), 10);
  pagina.Linha(true, 8, nfce.Campo("XNOME_C03"));
  pagina.Linha(false, 7, "CNPJ " + nfce.Campo("CNPJ_C02") + "  IE " + nfce.Campo("IE_C17"));
  pagina.Linha(true, 7, "DANFE NFC-e - Documento Auxiliar da Nota Fiscal");
  pagina.Linha(true, 7, "de Consumidor Eletrônica");
  for (const Item& item : itens) pagina.Linha(false, 7, item.descricao + "  " + item.quantidade + "  " + item.valor);
  pagina.Linha(true, 8, "Valor a pagar R$ " + nfce.Campo("VNF_W16"));
  pagina.Linha(false, 7, "NFC-e nº " + nfce.Campo("NNF_B08") + "  Série " + nfce.Campo("SERIE_B07") + "  " +
                             nfce.Campo("DHEMI_B09").substr(0, 10));
  pagina.Linha(false, 6, "Chave de acesso: " + ChaveEmGrupos(chave));
  pagina.Linha(false, 6, protocolo.empty() ? std::string("Emitida em contingência: pendente de autorização")
                                           : "Protocolo de autorização: " + protocolo + "  " + dataAutorizacao);
  const std::string consumidor = nfce.Campo("CPF_E03") + nfce.Campo("CNPJ_E02");
  pagina.Linha(false, 6, consumidor.empty() ? std::string("Consumidor não identificado") : "Consumidor " + consumidor);
  pagina.CodigoQR("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=" + chave + "|2|" + nfce.Campo("TPAMB_B24"),
                  110);
  return pagina.Pdf("DANFE NFC-e");
}

const ModeloEmitido kModeloNFCe = {"NFC-e",        "NNF_B08",      "SERIE_B07",   "CUF_B02",       "-procNFe.xml",
                                   "Autorizado o uso da NF-e", CampoObrigatorioAusenteNFCe, ChaveDosCampos, PreparaNFe,
                                   XmlAutorizado,  DanfeNFCePdf};

}  // namespace korva::services
