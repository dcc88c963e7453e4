// Two read-only tabs of the order detail: the re-delivery history of a re-delivered order (each
// occurrence bulletin that sent it out again, newest first) and the agents' commission entries of
// the order, each with the running total up to it (credits add, the other operations subtract).
#include "platform/ui/db_grid.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"

namespace korva {

namespace {

constexpr const char* kSqlHistoricoReentrega =
    "SELECT /*PRG# 270*/ CPE.SEQUENCIAL_ROMANEIO_REENTREGA, B.ID_BOLETIM_OCORRENCIA_DEV,\n"
    "       B.CODIGO_MOTIVO_OCORRENCIA, M.DESCRICAO DESCRICAO_MOTIVO, B.OBSERVACAO,\n"
    "       NVL(CPE.USUARIO, B.USUARIO) USUARIO, NVL(CPE.DATA, B.DATA_CRIACAO) DATA\n"
    "  FROM korva_ven.boletim_ocorrencia_dev B, korva_ven.controle_pedido_entregas CPE, korva_ven.motivo_ocorrencia M\n"
    " WHERE B.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND B.OPERACAO = 'R'\n"
    "   AND B.ID_BOLETIM_OCORRENCIA_DEV = CPE.ID_BOLETIM_OCORRENCIA_DEV (+)\n"
    "   AND B.CODIGO_MOTIVO_OCORRENCIA = M.CODIGO_MOTIVO_OCORRENCIA (+)\n"
    " ORDER BY NVL(CPE.DATA, B.DATA_CRIACAO) DESC, B.ID_BOLETIM_OCORRENCIA_DEV DESC";

constexpr const char* kSqlItemComissao =
    "SELECT /*PRG# 270*/ CCA.DATA_CRIACAO, CCA.DATA_LIBERACAO, EC.NOME, EC.OPERACAO, CCA.DOCUMENTO,\n"
    "       CCA.SEQUENCIAL_TITULO_LIBERACAO, CCA.VALOR_BASE, CCA.ALIQUOTA_COMISSAO, CCA.VALOR_COMISSAO,\n"
    "       SUM(DECODE(EC.OPERACAO, 'C', CCA.VALOR_COMISSAO, -CCA.VALOR_COMISSAO))\n"
    "         OVER (ORDER BY CCA.DATA_CRIACAO, CCA.ID_CONTA_CORRENTE_AGENTE\n"
    "               ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW) VALOR_COMISSAO_TOTAL\n"
    "  FROM korva_fin.conta_corrente_agente CCA, korva_fin.especie_comissao EC\n"
    " WHERE EC.ID_ESPECIE_COMISSAO = CCA.ID_ESPECIE_COMISSAO AND CCA.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    " ORDER BY CCA.DATA_CRIACAO, CCA.ID_CONTA_CORRENTE_AGENTE";

}  // namespace

void TF_DigitacaoPedidoDetalhe::ConstroiHistoricos() {
  Tab_HistoricoReentrega = Add<TTabSheet>("Tab_HistoricoReentrega", pgcEntrega);
  Tab_HistoricoReentrega->Caption = "Histórico Reentrega";
  Tab_HistoricoReentrega->TabVisible = false;
  Q_HistoricoReentrega.SQL.SetText(kSqlHistoricoReentrega);
  Q_HistoricoReentrega.BeforeOpen = [this](data::DataSet&) {
    Q_HistoricoReentrega.ParamByName("SEQUENCIAL_PEDIDO").SetValue(Campo("SEQUENCIAL_PEDIDO").AsVariant());
  };
  DS_HistoricoReentrega.SetDataSet(&Q_HistoricoReentrega);
  grdHistoricoReentrega = Add<TDBGrid>("grdHistoricoReentrega", Tab_HistoricoReentrega);
  grdHistoricoReentrega->SetDataSource(&DS_HistoricoReentrega);
  for (const char* coluna : {"SEQUENCIAL_ROMANEIO_REENTREGA", "ID_BOLETIM_OCORRENCIA_DEV", "CODIGO_MOTIVO_OCORRENCIA",
                             "DESCRICAO_MOTIVO", "OBSERVACAO", "USUARIO", "DATA"})
    grdHistoricoReentrega->AddColumn(coluna);
  grdHistoricoReentrega->Enabled = false;

  Tab_Comissao = Add<TTabSheet>("Tab_Comissao", PageControl1);
  Tab_Comissao->Caption = "Comissão";
  Q_ItemComissao.SQL.SetText(kSqlItemComissao);
  Q_ItemComissao.AfterOpen = [this](data::DataSet& ds) { Q_ItemComissaoAfterOpen(ds); };
  DS_ItemComissao.SetDataSet(&Q_ItemComissao);
  grdComissao = Add<TDBGrid>("grdComissao", Tab_Comissao);
  grdComissao->SetDataSource(&DS_ItemComissao);
  for (const char* coluna : {"DATA_CRIACAO", "DATA_LIBERACAO", "NOME", "OPERACAO", "DOCUMENTO",
                             "SEQUENCIAL_TITULO_LIBERACAO", "VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_COMISSAO",
                             "VALOR_COMISSAO_TOTAL"})
    grdComissao->AddColumn(coluna);
}

// Shown for a re-delivered order that has a history; the delivery page starts on "Local".
void TF_DigitacaoPedidoDetalhe::AbreHistoricoReentrega() {
  pgcEntrega->SetActivePage(tsLocal);
  Tab_HistoricoReentrega->TabVisible = false;
  grdHistoricoReentrega->Enabled = false;
  data::Field* reentrega = MainTable->FindField("REENTREGA");
  if (reentrega == nullptr || reentrega->AsInteger() != 1) return;
  Q_HistoricoReentrega.Close();
  Q_HistoricoReentrega.Open();
  if (Q_HistoricoReentrega.IsEmpty()) return;
  Tab_HistoricoReentrega->TabVisible = true;
  grdHistoricoReentrega->Enabled = true;
}

void TF_DigitacaoPedidoDetalhe::Q_ItemComissaoAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_COMISSAO"})
    if (data::Field* f = DataSet.FindField(campo)) f->DisplayFormat = "###,###0.00";
}

void TF_DigitacaoPedidoDetalhe::AbreItemComissao() {
  Q_ItemComissao.Close();
  Q_ItemComissao.ParamByName("SEQUENCIAL_PEDIDO").SetValue(Campo("SEQUENCIAL_PEDIDO").AsVariant());
  Q_ItemComissao.Open();
}

}  // namespace korva
