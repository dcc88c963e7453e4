// The order detail's "Distribuição Rede" tab: the switch that distributes an order over the
// stores of its customer's network, the grid of the order's items with one quantity column per
// chosen store, the checks that keep an item's distributed total within its quantity, and the
// store chooser behind "Destinos".
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "sales/order_detail/distribuicao_rede_sql.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/order_detail/f_digitacao_pedido_detalhes_rede_lojas.h"

namespace korva {

namespace {

constexpr const char* kExcedeQuantidade =
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor "
    "verifique.";

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert;
}

double Quantidade(const data::DataSet& dataSet, int n) {
  const data::Field& campo = dataSet.FieldByName("QUANTIDADE_" + std::to_string(n));
  return campo.IsNull() ? 0.0 : campo.AsFloat();
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::ConstroiDistribuicaoRede() {
  Q_ItemDistribuicaoRede.Name = "Q_ItemDistribuicaoRede";
  Q_ItemDistribuicaoRede.SQL.SetText(sales::SqlItemDistribuicaoRede());
  UPD_ItemDistribuicaoRede.Name = "UPD_ItemDistribuicaoRede";
  UPD_ItemDistribuicaoRede.ModifySQL.SetText(sales::SqlGravaQuantidadesDistribuicaoRede());
  Q_ItemDistribuicaoRede.SetUpdateObject(&UPD_ItemDistribuicaoRede);
  Q_ItemDistribuicaoRede.SetCachedUpdates(true);
  Q_ItemDistribuicaoRede.BeforePost = [this](data::DataSet& d) { Q_ItemDistribuicaoRedeBeforePost(d); };
  Q_ItemDistribuicaoRede.AfterPost = [this](data::DataSet& d) { Q_ItemDistribuicaoRedeAfterPost(d); };
  Q_ItemDistribuicaoRede.AfterOpen = [this](data::DataSet& d) { Q_ItemDistribuicaoRedeAfterOpen(d); };
  DS_ItemDistribuicaoRede.SetDataSet(&Q_ItemDistribuicaoRede);

  Q_LocalizaColuna.Name = "Q_LocalizaColuna";
  Q_LocalizaColuna.SQL.SetText("SELECT /*PRG# 270*/ X.CODIGO_CLIENTE, MIN(X.COLUNA) COLUNA FROM (\n" +
                               sales::SqlColunasDistribuicaoRede() + ") X GROUP BY X.CODIGO_CLIENTE ORDER BY 2");

  ckbDistribuicaoRede->OnClick = [this](TObject* s) { ckbDistribuicaoRedeClick(s); };
  btnDestinos = Add<TSpeedButton>("btnDestinos", Tab_DistribuicaoRede);
  btnDestinos->Caption = "Destinos";
  btnDestinos->Hint = "Adicionar Clientes Distribuição";
  btnDestinos->OnClick = [this](TObject* s) { btnDestinosClick(s); };

  cxGridDistribuicaoRedeDBBTV = Add<TGridView>("cxGridDistribuicaoRedeDBBTV", Tab_DistribuicaoRede);
  auto& grade = *cxGridDistribuicaoRedeDBBTV;
  grade.SetDataSource(&DS_ItemDistribuicaoRede);
  grade.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  grade.ShowGroupByBox = false;
  grade.ColumnSorting = false;
  grade.AddBand("", 531);
  grade.AddBand("Distribuição", 0);
  grade.Bands[1].Visible = false;
  grade.OnExit = [this](TObject* s) { cxGridDistribuicaoRedeExit(s); };
  auto fixa = [this, &grade](const char* campo, const char* titulo, int largura) {
    auto* coluna = Add<TGridColumn>(std::string("cxGridDistribuicaoRedeDBBTV") + campo, &grade);
    coluna->FieldName = campo;
    coluna->Caption = titulo;
    coluna->Width = largura;
    coluna->Editing = false;
    coluna->BandIndex = 0;
  };
  fixa("CODIGO_PRODUTO", "Produto", 70);
  fixa("DESCRICAO", "Descrição", 200);
  fixa("QUANTIDADE_ITEM", "Qtde", 60);
  fixa("PESO_ITEM", "Peso", 70);
  fixa("TIPO_UNIDADE_MEDIDA", "Und.", 40);
  fixa("TOTAL_DISTRIBUIDO", "Total   Distribuido", 91);
  for (int n = 1; n <= sales::kSlotsDistribuicaoRede; ++n) {
    auto* coluna = Add<TGridColumn>("cxGridDistribuicaoRedeDBBTVQUANTIDADE_" + std::to_string(n), &grade);
    coluna->FieldName = "QUANTIDADE_" + std::to_string(n);
    coluna->BandIndex = 1;
    coluna->Width = 100;
    coluna->Alignment = taCenter;
    coluna->Visible = false;
    coluna->Properties.DisplayFormat = "0.000";
    coluna->Properties.OnValidate = [this, n](TObject* Sender, Variant& DisplayValue, std::string& ErrorText,
                                              bool& Error) {
      cxGridDistribuicaoRedeDBBTVQUANTIDADEPropertiesValidate(n, Sender, DisplayValue, ErrorText, Error);
    };
    colunasDistribuicaoRede_[static_cast<size_t>(n - 1)] = coluna;
  }
}

void TF_DigitacaoPedidoDetalhe::AbreItemDistribuicaoRede() {
  Q_ItemDistribuicaoRede.Close();
  Q_ItemDistribuicaoRede.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(Campo("SEQUENCIAL_PEDIDO").AsFloat());
  Q_ItemDistribuicaoRede.Open();
}

void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick(TObject* /*Sender*/) {
  if (!ckbDistribuicaoRede->Enabled || MainTable == nullptr) return;
  const int distribuido = ckbDistribuicaoRede->Checked() ? 1 : 0;
  if (EmEdicao(*MainTable) && Campo("DISTRIBUICAO_REDE").AsInteger() != distribuido)
    Campo("DISTRIBUICAO_REDE").SetAsInteger(distribuido);
  if (ckbDistribuicaoRede->Checked()) {
    Tab_DistribuicaoRede->TabVisible = true;
    AbreItemDistribuicaoRede();
  } else {
    Q_ItemDistribuicaoRede.Close();
    Tab_DistribuicaoRede->TabVisible = false;
  }
}

void TF_DigitacaoPedidoDetalhe::sincronizaDistribuicaoRede() {
  const Variant pedido = Campo("SEQUENCIAL_PEDIDO").AsVariant();
  auto executa = [&pedido](const std::string& bloco, const Variant& cliente) {
    data::Query q("Data_Base");
    q.SQL.SetText("BEGIN\n" + bloco + "\n  COMMIT;\nEND;");
    q.ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
    if (!cliente.IsNullOrEmpty()) q.ParamByName("CODIGO_CLIENTE").SetValue(cliente);
    q.ExecSQL();
  };
  executa(sales::SqlInsereLinhasDistribuicaoRede(), Variant());
  if (Campo("SITUACAO").AsString() == "C") return;
  // Items added after the stores were chosen take the stores' slots too.
  Q_LocalizaColuna.Close();
  Q_LocalizaColuna.ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
  Q_LocalizaColuna.Open();
  for (Q_LocalizaColuna.First(); !Q_LocalizaColuna.Eof(); Q_LocalizaColuna.Next())
    executa("  UPDATE korva_VEN.PEDIDO_DISTRIBUICAO_REDE SET CODIGO_CLIENTE_" +
                Q_LocalizaColuna.FieldByName("COLUNA").AsString() +
                " = :CODIGO_CLIENTE\n"
                "   WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO FROM korva_VEN.ITEM_PEDIDO I\n"
                "                                     WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO);",
            Q_LocalizaColuna.FieldByName("CODIGO_CLIENTE").AsVariant());
}

void TF_DigitacaoPedidoDetalhe::montaColunasDistribuicaoRede() {
  sincronizaDistribuicaoRede();
  AbreItemDistribuicaoRede();
  auto& grade = *cxGridDistribuicaoRedeDBBTV;
  for (TGridColumn* coluna : colunasDistribuicaoRede_) coluna->Visible = false;
  grade.Bands[0].Width = 531;
  grade.Bands[1].Visible = false;
  int lojas = 0;
  if (!Q_ItemDistribuicaoRede.IsEmpty()) {
    Q_ItemDistribuicaoRede.First();
    for (int n = 1; n <= sales::kSlotsDistribuicaoRede; ++n) {
      const std::string s = std::to_string(n);
      const data::Field& loja = Q_ItemDistribuicaoRede.FieldByName("CODIGO_CLIENTE_" + s);
      if (loja.IsNull()) continue;
      TGridColumn* coluna = colunasDistribuicaoRede_[static_cast<size_t>(n - 1)];
      coluna->Caption =
          loja.AsString() + "\r" + Q_ItemDistribuicaoRede.FieldByName("NOME_FANTASIA_" + s).AsString().substr(0, 11);
      coluna->Visible = true;
      ++lojas;
    }
  }
  if (lojas > 0) {
    grade.Bands[1].Visible = true;
    grade.Bands[1].Width = 80 * lojas;
  }
  // Quantities are typed while the order is open and distributed; a closed order shows them only.
  data::Field* fechado = MainTable->FindField("FECHADO");
  grade.Editable = (fechado == nullptr || fechado->AsInteger() != 1) && Campo("DISTRIBUICAO_REDE").AsInteger() == 1;
}

void TF_DigitacaoPedidoDetalhe::btnDestinosClick(TObject* /*Sender*/) {
  if (EmEdicao(*MainTable)) {
    // The chooser reads the order's items from the database.
    Grava();
    MainTable->Edit();
  }
  // The columns are rebuilt after the chooser, also when it failed.
  try {
    Owned<sales::TF_DigitacaoPedidoDetalhesRedeLojas> lojas(
        CreateOwned<sales::TF_DigitacaoPedidoDetalhesRedeLojas>(*this));
    sales::F_DigitacaoPedidoDetalhesRedeLojas = lojas.get();
    lojas->SequencialPedido = Campo("SEQUENCIAL_PEDIDO").AsFloat();
    lojas->ShowModal();
  } catch (...) {
    montaColunasDistribuicaoRede();
    throw;
  }
  montaColunasDistribuicaoRede();
}

double TF_DigitacaoPedidoDetalhe::calculaTotalDistribuido(const Variant& novoValor, int coluna) {
  if (!Q_ItemDistribuicaoRede.Active() || Q_ItemDistribuicaoRede.IsEmpty()) return 0;
  double novo = 0;
  if (!novoValor.IsNull() && !(novoValor.IsString() && Trim(novoValor.AsString()).empty())) {
    if (novoValor.IsString()) {
      if (!TryStrToFloat(Trim(novoValor.AsString()), novo)) throw Exception("Quantidade inválida.");
    } else {
      novo = novoValor.AsDouble();
    }
  }
  double total = 0;
  for (int n = 1; n <= sales::kSlotsDistribuicaoRede; ++n)
    total += n == coluna ? novo : Quantidade(Q_ItemDistribuicaoRede, n);
  return total;
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeDBBTVQUANTIDADEPropertiesValidate(int n, TObject* /*Sender*/,
                                                                                     Variant& DisplayValue,
                                                                                     std::string& ErrorText,
                                                                                     bool& Error) {
  const double total = calculaTotalDistribuido(DisplayValue, n);
  if (total > Q_ItemDistribuicaoRede.FieldByName("QUANTIDADE").AsFloat() + 1e-9) {
    ErrorText = kExcedeQuantidade;
    Error = true;
  }
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeBeforePost(data::DataSet& DataSet) {
  double total = 0;
  for (int n = 1; n <= sales::kSlotsDistribuicaoRede; ++n) total += Quantidade(DataSet, n);
  if (DataSet.FieldByName("QUANTIDADE").AsFloat() + 1e-9 < total) {
    MessageDlg(kExcedeQuantidade, mtError, {mbOK});
    // The refused quantities are dropped (nothing of the row is written) and the grid goes back
    // one row; leaving the row in edit would only post it again.
    DataSet.Cancel();
    DataSet.Prior();
    Abort();
  }
  DataSet.FieldByName("TOTAL_DISTRIBUIDO").SetAsFloat(total);
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterPost(data::DataSet& /*DataSet*/) {
  Q_ItemDistribuicaoRede.ApplyUpdates();
  Q_ItemDistribuicaoRede.CommitUpdates();
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"TOTAL_DISTRIBUIDO", "PESO_ITEM"})
    if (data::Field* f = DataSet.FindField(campo)) f->DisplayFormat = "###,###0.000";
  if (data::Field* f = DataSet.FindField("QUANTIDADE_ITEM")) f->DisplayFormat = "###,##0.#";
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeExit(TObject* /*Sender*/) { PostaDistribuicaoRede(); }

void TF_DigitacaoPedidoDetalhe::PostaDistribuicaoRede() {
  if (Q_ItemDistribuicaoRede.Active() && Q_ItemDistribuicaoRede.State() == data::dsEdit) Q_ItemDistribuicaoRede.Post();
}

}  // namespace korva
