#include "sales/order_detail/f_digitacao_pedido_detalhes_rede_lojas.h"

#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/order_detail/distribuicao_rede_sql.h"

namespace korva::sales {

TF_DigitacaoPedidoDetalhesRedeLojas* F_DigitacaoPedidoDetalhesRedeLojas = nullptr;

namespace {

constexpr const char* kItensDoPedido =
    "(SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM korva_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

TGridColumn* Coluna(TComponent& owner, TGridView* view, const char* nome, const char* campo, const char* titulo,
                    int largura, bool visivel = true) {
  auto* coluna = owner.Add<TGridColumn>(nome, view);
  coluna->FieldName = campo;
  coluna->Caption = titulo;
  coluna->Width = largura;
  coluna->Visible = visivel;
  coluna->Editing = false;
  return coluna;
}

}  // namespace

KORVA_REGISTER_FORM(TF_DigitacaoPedidoDetalhesRedeLojas);

TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Redes Lojas";
  SetName("F_DigitacaoPedidoDetalhesRedeLojas");

  // Stores already in a slot come first, in slot order. The selection is kept in the rows only
  // (cached, never applied): "&Confirmar" writes it with its own statements.
  Q_RedesLojas.Name = "Q_RedesLojas";
  Q_RedesLojas.SQL.SetText(
      "SELECT /*PRG# 270*/ C.CODIGO_CLIENTE, C.CGC, C.NOME_FANTAZIA, C.RAZAO_SOCIAL, L.COLUNA,\n"
      "       CASE WHEN L.COLUNA IS NULL THEN 0 ELSE 1 END SELECIONADO,\n"
      "       CASE WHEN L.COLUNA IS NULL THEN 0 ELSE 1 END OLD_SELECAO,\n"
      "       (SELECT COUNT(DISTINCT Q.CODIGO_CLIENTE) FROM (\n" +
      SqlColunasDistribuicaoRede() +
      "       ) Q) QTDE_ADICIONADA,\n"
      "       NVL((SELECT MAX(H.TIPO) FROM korva_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
      "             WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
      "               AND H.ID_HISTORICO_BLOQUEIO = (\n"
      "                   SELECT MAX(H2.ID_HISTORICO_BLOQUEIO) FROM korva_FIN.HISTORICO_BLOQUEIO_CLIENTE H2\n"
      "                    WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
      "                      AND H2.DATA = (SELECT MAX(H3.DATA) FROM korva_FIN.HISTORICO_BLOQUEIO_CLIENTE H3\n"
      "                                      WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))), 'D') SITUACAO_CLIENTE,\n"
      "       CAST(NULL AS VARCHAR2(20)) DESCRICAO_SIT_CLIENTE\n"
      "  FROM korva_FIN.CLIENTE C\n"
      "  LEFT JOIN (SELECT U.CODIGO_CLIENTE, MIN(U.COLUNA) COLUNA FROM (\n" +
      SqlColunasDistribuicaoRede() +
      "  ) U GROUP BY U.CODIGO_CLIENTE) L ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
      " WHERE C.CGC_MATRIZ = (SELECT NVL(M.CGC_MATRIZ, M.CGC) FROM korva_VEN.PEDIDO P, korva_FIN.CLIENTE M\n"
      "                        WHERE M.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)\n"
      " ORDER BY NVL(L.COLUNA, 9999), C.RAZAO_SOCIAL, C.CODIGO_CLIENTE");
  Q_RedesLojas.SetCachedUpdates(true);
  Q_RedesLojas.OnUpdateRecord = [](data::DataSet&, data::UpdateKind, data::UpdateAction& action) {
    action = data::uaApplied;
  };
  Q_RedesLojas.AfterOpen = [this](data::DataSet& dataSet) {
    // The situation's text is derived once the rows are read (the rows are never written back).
    ajustando_ = true;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
      dataSet.Edit();
      dataSet.FieldByName("DESCRICAO_SIT_CLIENTE")
          .SetAsString(dataSet.FieldByName("SITUACAO_CLIENTE").AsString() == "B" ? "Bloqueado" : "Desbloqueado");
      dataSet.Post();
    }
    dataSet.First();
    ajustando_ = false;
  };
  Q_RedesLojas.AfterPost = [this](data::DataSet&) {
    if (!ajustando_) cxGridRedesLojasDBTVSELECIONADOPropertiesChange();
  };
  DS_RedesLojas.SetDataSet(&Q_RedesLojas);

  Q_LocalizaColuna.Name = "Q_LocalizaColuna";
  Q_LocalizaColuna.SQL.SetText("SELECT /*PRG# 270*/ MIN(X.COLUNA) COLUNA FROM (\n" + SqlColunasDistribuicaoRede() +
                               ") X WHERE X.CODIGO_CLIENTE = :CODIGO_CLIENTE");

  cxGridRedesLojasDBTV = Add<TGridView>("cxGridRedesLojasDBTV");
  cxGridRedesLojasDBTV->Align = alClient;
  cxGridRedesLojasDBTV->SetDataSource(&DS_RedesLojas);
  cxGridRedesLojasDBTV->KeyFieldNames = "CODIGO_CLIENTE";
  cxGridRedesLojasDBTVSELECIONADO = Coluna(*this, cxGridRedesLojasDBTV, "cxGridRedesLojasDBTVSELECIONADO", "SELECIONADO",
                                           "", 30);
  cxGridRedesLojasDBTVSELECIONADO->Properties.Kind = TGridColumnKind::CheckBox;
  cxGridRedesLojasDBTVSELECIONADO->Editing = true;
  Coluna(*this, cxGridRedesLojasDBTV, "cxGridRedesLojasDBTVOLD_SELECAO", "OLD_SELECAO", "OLD_SELECAO", 30, false);
  Coluna(*this, cxGridRedesLojasDBTV, "cxGridRedesLojasDBTVCOLUNA", "COLUNA", "COLUNA", 30, false);
  Coluna(*this, cxGridRedesLojasDBTV, "cxGridRedesLojasDBTVCODIGO_CLIENTE", "CODIGO_CLIENTE", "Código", 60);
  Coluna(*this, cxGridRedesLojasDBTV, "cxGridRedesLojasDBTVCGC", "CGC", "CNPJ", 120);
  Coluna(*this, cxGridRedesLojasDBTV, "cxGridRedesLojasDBTVNOME_FANTAZIA", "NOME_FANTAZIA", "Fantasia", 180);
  Coluna(*this, cxGridRedesLojasDBTV, "cxGridRedesLojasDBTVRAZAO_SOCIAL", "RAZAO_SOCIAL", "Razão Social", 220);
  Coluna(*this, cxGridRedesLojasDBTV, "cxGridRedesLojasDBTVSITUACAO_CLIENTE", "SITUACAO_CLIENTE", "SITUACAO_CLIENTE",
         30, false);
  Coluna(*this, cxGridRedesLojasDBTV, "cxGridRedesLojasDBTVDESCRICAO_SIT_CLIENTE", "DESCRICAO_SIT_CLIENTE", "Situação",
         100);
  cxGridRedesLojasDBTV->OnCustomDrawCell = [this](TGridView*, const TGridCell& cell, TCellStyle& style) {
    cxGridRedesLojasDBTVCustomDrawCell(cell, style);
  };

  B_Adicionar = Add<TSpeedButton>("B_Adicionar", ToolBar1);
  B_Adicionar->Caption = "&Confirmar";
  B_Adicionar->Hint = "Adicionar Lojas Selecionadas";
  B_Adicionar->OnClick = [this](TObject* sender) { B_AdicionarClick(sender); };
}

TF_DigitacaoPedidoDetalhesRedeLojas::~TF_DigitacaoPedidoDetalhesRedeLojas() {
  if (F_DigitacaoPedidoDetalhesRedeLojas == this) F_DigitacaoPedidoDetalhesRedeLojas = nullptr;
}

void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // "&Confirmar" and "&Sair" side by side after the first separator.
  B_Adicionar->Left = B_Sair->Left;
  B_Sair->Left = B_Adicionar->Left + B_Adicionar->Width;
  Q_RedesLojas.Close();
  Q_RedesLojas.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(SequencialPedido);
  Q_RedesLojas.Open();
  qtdeAdicionada = Q_RedesLojas.IsEmpty() ? 0 : Q_RedesLojas.FieldByName("QTDE_ADICIONADA").AsInteger();
}

void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVSELECIONADOPropertiesChange() {
  data::Field& selecionado = Q_RedesLojas.FieldByName("SELECIONADO");
  if (selecionado.AsInteger() != 1) {
    if (selecionado.AsInteger() == 0) --qtdeAdicionada;
    return;
  }
  auto recusa = [this, &selecionado](const std::string& mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    ajustando_ = true;
    Q_RedesLojas.Edit();
    selecionado.SetAsInteger(0);
    Q_RedesLojas.Post();
    ajustando_ = false;
    Abort();
  };
  if (Q_RedesLojas.FieldByName("SITUACAO_CLIENTE").AsString() == "B")
    recusa("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
  if (qtdeAdicionada + 1 > kSlotsDistribuicaoRede)
    recusa("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");
  ++qtdeAdicionada;
}

void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVCustomDrawCell(const TGridCell& Cell, TCellStyle& Style) {
  const bool bloqueado = cxGridRedesLojasDBTV->RecordValue(Cell.RecordIndex, "SITUACAO_CLIENTE").AsString() == "B";
  Style.Font.Color = bloqueado ? clRed : clBlack;
  if (Cell.Selected) {
    Style.Font.Color = clWhite;
    Style.Color = static_cast<TColor>(6956042);
  }
}

void TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick(TObject* Sender) {
  GravaLojasSelecionadas();
  B_SairClick(Sender);
}

void TF_DigitacaoPedidoDetalhesRedeLojas::Executa(const std::string& bloco, const Variant& cliente) {
  data::Query q("Data_Base");
  q.SQL.SetText("BEGIN\n" + bloco + "\n  COMMIT;\nEND;");
  q.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(SequencialPedido);
  if (!cliente.IsNullOrEmpty()) q.ParamByName("CODIGO_CLIENTE").SetValue(cliente);
  q.ExecSQL();
}

void TF_DigitacaoPedidoDetalhesRedeLojas::GravaLojasSelecionadas() {
  if (qtdeAdicionada == 0) {
    Executa(std::string("  DELETE FROM korva_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO IN ") +
            kItensDoPedido + ";");
    return;
  }
  Executa(SqlInsereLinhasDistribuicaoRede());
  // Untick first, so that a slot freed here can take a store ticked in the same confirmation.
  std::vector<Variant> marcados, desmarcados;
  for (int record : cxGridRedesLojasDBTV->DisplayOrder()) {
    const int antes = cxGridRedesLojasDBTV->RecordValue(record, "OLD_SELECAO").AsInteger();
    const int agora = cxGridRedesLojasDBTV->RecordValue(record, "SELECIONADO").AsInteger();
    const Variant cliente = cxGridRedesLojasDBTV->RecordValue(record, "CODIGO_CLIENTE");
    if (antes == 0 && agora == 1) marcados.push_back(cliente);
    if (antes == 1 && agora == 0) desmarcados.push_back(cliente);
  }
  for (const Variant& cliente : desmarcados) {
    Q_LocalizaColuna.Close();
    Q_LocalizaColuna.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(SequencialPedido);
    Q_LocalizaColuna.ParamByName("CODIGO_CLIENTE").SetValue(cliente);
    Q_LocalizaColuna.Open();
    if (Q_LocalizaColuna.FieldByName("COLUNA").IsNull()) continue;
    const std::string slot = Q_LocalizaColuna.FieldByName("COLUNA").AsString();
    Executa("  UPDATE korva_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_" + slot + " = NULL, QUANTIDADE_" + slot +
            " = NULL\n   WHERE SEQUENCIAL_ITEM_PEDIDO IN " + kItensDoPedido + ";");
  }
  // A newly ticked store takes the first slot no store of the order occupies.
  for (const Variant& cliente : marcados) {
    data::Query ocupadas("Data_Base");
    ocupadas.SQL.SetText("SELECT DISTINCT X.COLUNA FROM (\n" + SqlColunasDistribuicaoRede() + ") X ORDER BY X.COLUNA");
    ocupadas.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(SequencialPedido);
    ocupadas.Open();
    int livre = 1;
    for (; !ocupadas.Eof() && ocupadas.FieldByName("COLUNA").AsInteger() == livre; ocupadas.Next()) ++livre;
    if (livre > kSlotsDistribuicaoRede) break;
    const std::string slot = std::to_string(livre);
    Executa("  UPDATE korva_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_" + slot + " = :CODIGO_CLIENTE\n"
            "   WHERE SEQUENCIAL_ITEM_PEDIDO IN " + std::string(kItensDoPedido) + ";",
            cliente);
  }
}

}  // namespace korva::sales
