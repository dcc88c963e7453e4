#include "sales/order_detail/f_digitacao_pedido_lista_cortes_produtos.h"

#include "frame/korva_clausula_in.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/order_detail/cortes_produto_sql.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"

namespace korva::sales {

TF_DigitacaoPedidoListaCortesProdutos* F_DigitacaoPedidoListaCortesProdutos = nullptr;

namespace {

struct Coluna {
  const char* campo;
  const char* titulo;
  int banda;
  const char* formato;
  bool soma;
  bool visivel;
};

void MontaGrade(TComponent& owner, TGridView* grade, const std::string& prefixo, std::initializer_list<Coluna> colunas) {
  for (const Coluna& c : colunas) {
    auto* coluna = owner.Add<TGridColumn>(prefixo + c.campo, grade);
    coluna->FieldName = c.campo;
    coluna->Caption = c.titulo;
    coluna->BandIndex = c.banda;
    coluna->Visible = c.visivel;
    coluna->Editing = false;
    coluna->Properties.DisplayFormat = c.formato;
    if (c.soma) {
      coluna->FooterKind = skSum;
      coluna->FooterFormat = c.formato;
    }
  }
}

void Formata(data::DataSet& ds, std::initializer_list<std::pair<const char*, const char*>> formatos) {
  for (const auto& [campo, formato] : formatos)
    if (data::Field* f = ds.FindField(campo)) f->DisplayFormat = formato;
}

void Adverte(const std::string& mensagem) {
  MessageBox(mensagem, ".:: Advertência ::.", MB_OK + MB_ICONWARNING);
  Abort();
}

}  // namespace

KORVA_REGISTER_FORM_BUILT(TF_DigitacaoPedidoListaCortesProdutos, TF_DigitacaoPedidoDetalhe,
                          [](TComponent&, TF_DigitacaoPedidoDetalhe& detalhe) {
                            return new TF_DigitacaoPedidoListaCortesProdutos(&detalhe);
                          });

TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(TComponent* owner)
    : TF_Single_Form5(owner), detalhe_(TF_DigitacaoPedidoDetalhe::DonoDoDialogo(owner)) {
  Caption = "Lista de Cortes de Produtos";
  SetName("F_DigitacaoPedidoListaCortesProdutos");

  Q_Pendentes.Name = "Q_Pendentes";
  Q_Pendentes.SQL.SetText(kSqlCortesPendentes);
  Q_Pendentes.SetCachedUpdates(true);
  // The selection is kept in the rows only.
  Q_Pendentes.OnUpdateRecord = [](data::DataSet&, data::UpdateKind, data::UpdateAction& action) {
    action = data::uaApplied;
  };
  Q_Pendentes.BeforeOpen = [this](data::DataSet& ds) { Q_PendentesBeforeOpen(ds); };
  Q_Pendentes.AfterOpen = [this](data::DataSet& ds) { Q_PendentesAfterOpen(ds); };
  DS_Pendentes.SetDataSet(&Q_Pendentes);
  Q_Descartados.Name = "Q_Descartados";
  Q_Descartados.SQL.SetText(kSqlCortesDescartados);
  Q_Descartados.BeforeOpen = [this](data::DataSet& ds) { Q_DescartadosBeforeOpen(ds); };
  Q_Descartados.AfterOpen = [this](data::DataSet& ds) { Q_DescartadosAfterOpen(ds); };
  DS_Descartados.SetDataSet(&Q_Descartados);

  btnRecuperar = AddToolbarButton(*this, ToolBar1, "btnRecuperar", "&Recuperar", "Recuperar Produto");
  btnRecuperar->OnClick = [this](TObject* s) { btnRecuperarClick(s); };
  btnDescartar = AddToolbarButton(*this, ToolBar1, "btnDescartar", "&Descartar", "Descartar Produto");
  btnDescartar->OnClick = [this](TObject* s) { btnDescartarClick(s); };
  Recuperar1 = AddMenuItem(*this, "Recuperar1", PopupMenu3, "&Recuperar", "");
  Recuperar1->OnClick = [this](TObject* s) { btnRecuperarClick(s); };
  Descartar1 = AddMenuItem(*this, "Descartar1", PopupMenu3, "&Descartar", "");
  Descartar1->OnClick = [this](TObject* s) { btnDescartarClick(s); };

  rdgTipoFiltro = Add<TRadioGroup>("rdgTipoFiltro");
  rdgTipoFiltro->Items.SetText("Todos\nMeu Pedido");
  rdgTipoFiltro->Columns = 2;
  rdgTipoFiltro->SetItemIndex(0);
  rdgTipoFiltro->OnClick = [this](TObject* s) { rdgTipoFiltroClick(s); };
  ConstroiGrades();
  F_DigitacaoPedidoListaCortesProdutos = this;
}

TF_DigitacaoPedidoListaCortesProdutos::~TF_DigitacaoPedidoListaCortesProdutos() {
  if (F_DigitacaoPedidoListaCortesProdutos == this) F_DigitacaoPedidoListaCortesProdutos = nullptr;
}

void TF_DigitacaoPedidoListaCortesProdutos::ConstroiGrades() {
  pgcCortes = Add<TPageControl>("pgcCortes");
  pgcCortes->Align = alClient;
  tsPendentes = Add<TTabSheet>("tsPendentes", pgcCortes);
  tsPendentes->Caption = "Pendentes";
  tsDescartados = Add<TTabSheet>("tsDescartados", pgcCortes);
  tsDescartados->Caption = "Descartados";

  cxGridPendentesDBBTV = Add<TGridView>("cxGridPendentesDBBTV", tsPendentes);
  cxGridPendentesDBBTV->SetDataSource(&DS_Pendentes);
  cxGridPendentesDBBTV->KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  cxGridPendentesDBBTV->ShowFooter = true;
  for (const char* banda : {"", "Corte", "", "Estoque Diponível", ""}) cxGridPendentesDBBTV->AddBand(banda);
  MontaGrade(*this, cxGridPendentesDBBTV, "cxGridPendentesDBBTV",
             {{"FLAG", "...", 0, "", false, true},
              {"CODIGO_PRODUTO", "Código", 0, "", false, true},
              {"DESCRICAO_PRODUTO", "Descrição", 0, "", false, true},
              {"NUMERO_PEDIDO", "Pedido", 0, "", false, true},
              {"QTDE_CORTE", "Qtde", 1, "", true, true},
              {"PESO_CORTE", "KG", 1, "###,##0.000", true, true},
              {"CODIGO_UNIDADE_MEDIDO", "Unid.", 2, "", false, true},
              {"VALOR_UNITARIO", "Vlr. Unit.", 2, "###,##0.0000", false, true},
              {"VALOR_TOTAL_ITEM", "Vlr. Total Item", 2, "###,##0.00", false, true},
              {"DISPONIVEL_CAIXA", "Qtde", 3, "", true, true},
              {"DISPONIVEL_PESO", "KG", 3, "###,##0.000", true, true},
              {"DATA_CORTE", "Data Corte", 4, "", false, true},
              {"USUARIO_CORTE", "Usuário Corte", 4, "", false, true},
              {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO", 4, "", false, false},
              {"JUSTIFICATIVA_CORTE", "Justificativa Corte", 4, "", false, true}});
  TGridColumn* flag = cxGridPendentesDBBTV->ColumnByFieldName("FLAG");
  flag->Properties.Kind = TGridColumnKind::CheckBox;
  flag->Properties.ImmediatePost = true;
  flag->Editing = true;

  cxGridDescartadosDBBTV = Add<TGridView>("cxGridDescartadosDBBTV", tsDescartados);
  cxGridDescartadosDBBTV->SetDataSource(&DS_Descartados);
  cxGridDescartadosDBBTV->Editable = false;
  cxGridDescartadosDBBTV->ShowFooter = true;
  for (const char* banda : {"", "Corte", ""}) cxGridDescartadosDBBTV->AddBand(banda);
  MontaGrade(*this, cxGridDescartadosDBBTV, "cxGridDescartadosDBBTV",
             {{"CODIGO_PRODUTO", "Código", 0, "", false, true},
              {"DESCRICAO_PRODUTO", "Descrição", 0, "", false, true},
              {"NUMERO_PEDIDO", "Pedido", 0, "", false, true},
              {"QTDE_CORTE", "Qtde", 1, "", true, true},
              {"PESO_CORTE", "KG", 1, "###,##0.000", true, true},
              {"CODIGO_UNIDADE_MEDIDO", "Unid.", 2, "", false, true},
              {"VALOR_UNITARIO", "Vlr. Unit.", 2, "###,##0.0000", false, true},
              {"DATA_DESCARTE", "Data Descarte", 2, "", false, true},
              {"USUARIO_DESCARTE", "Usuário Descarte", 2, "", false, true}});

  btnSelecionarTodos = Add<TSpeedButton>("btnSelecionarTodos", tsPendentes);
  btnSelecionarTodos->Caption = "Selecionar Todos";
  btnSelecionarTodos->OnClick = [this](TObject* s) { btnSelecionarTodosClick(s); };
  btnDesmarcarTodos = Add<TSpeedButton>("btnDesmarcarTodos", tsPendentes);
  btnDesmarcarTodos->Caption = "Desmarcar Todos";
  btnDesmarcarTodos->OnClick = [this](TObject* s) { btnDesmarcarTodosClick(s); };
  btnInverterSelecao = Add<TSpeedButton>("btnInverterSelecao", tsPendentes);
  btnInverterSelecao->Caption = "Inverter Seleção";
  btnInverterSelecao->OnClick = [this](TObject* s) { btnInverterSelecaoClick(s); };
}

void TF_DigitacaoPedidoListaCortesProdutos::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  pgcCortes->SetActivePage(tsPendentes);
  ReabreListas();
}

void TF_DigitacaoPedidoListaCortesProdutos::ReabreListas() {
  Q_Pendentes.Close();
  Q_Pendentes.Open();
  Q_Descartados.Close();
  Q_Descartados.Open();
}

void TF_DigitacaoPedidoListaCortesProdutos::ParametrosLista(data::DataSet& DataSet) {
  auto& q = dynamic_cast<data::Query&>(DataSet);
  const data::Query& pedido = *detalhe_.MainTable;
  q.ParamByName("CODIGO_CLIENTE").SetAsFloat(pedido.FieldByName("CODIGO_CLIENTE").AsFloat());
  q.ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  q.ParamByName("LISTA_PEDIDOS").SetAsInteger(rdgTipoFiltro->ItemIndex());
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesBeforeOpen(data::DataSet& DataSet) { ParametrosLista(DataSet); }

void TF_DigitacaoPedidoListaCortesProdutos::Q_PendentesAfterOpen(data::DataSet& DataSet) {
  Formata(DataSet, {{"VALOR_UNITARIO", "###,##0.0000"},
                    {"VALOR_TOTAL_ITEM", "###,##0.00"},
                    {"PESO_CORTE", "###,##0.000"},
                    {"DISPONIVEL_PESO", "###,##0.000"}});
  const bool temCortes = !DataSet.IsEmpty();
  for (TSpeedButton* b : {btnRecuperar, btnDescartar, btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao})
    b->Enabled = temCortes;
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_DescartadosBeforeOpen(data::DataSet& DataSet) {
  ParametrosLista(DataSet);
}

void TF_DigitacaoPedidoListaCortesProdutos::Q_DescartadosAfterOpen(data::DataSet& DataSet) {
  Formata(DataSet, {{"VALOR_UNITARIO", "###,##0.0000"}, {"PESO_CORTE", "###,##0.000"}});
}

void TF_DigitacaoPedidoListaCortesProdutos::rdgTipoFiltroClick(TObject* /*Sender*/) {
  if (Q_Pendentes.Active() || Q_Descartados.Active()) ReabreListas();
}

void TF_DigitacaoPedidoListaCortesProdutos::Marca(const std::function<int(int)>& marca) {
  for (int registro : cxGridPendentesDBBTV->DisplayOrder()) {
    const Variant chave = cxGridPendentesDBBTV->RecordValue(registro, "SEQUENCIAL_ITEM_PEDIDO");
    if (!Q_Pendentes.Locate("SEQUENCIAL_ITEM_PEDIDO", chave)) continue;
    Q_Pendentes.Edit();
    data::Field& flag = Q_Pendentes.FieldByName("FLAG");
    flag.SetAsInteger(marca(flag.AsInteger()));
    Q_Pendentes.Post();
  }
}

void TF_DigitacaoPedidoListaCortesProdutos::btnSelecionarTodosClick(TObject* /*Sender*/) {
  Marca([](int) { return 1; });
}

void TF_DigitacaoPedidoListaCortesProdutos::btnDesmarcarTodosClick(TObject* /*Sender*/) {
  Marca([](int) { return 0; });
}

void TF_DigitacaoPedidoListaCortesProdutos::btnInverterSelecaoClick(TObject* /*Sender*/) {
  Marca([](int atual) { return atual == 1 ? 0 : 1; });
}

int TF_DigitacaoPedidoListaCortesProdutos::ListaSelecionados(bool comEstoque, double& valor) {
  const data::Bookmark atual = Q_Pendentes.GetBookmark();
  LimpaClausulaIn(kClausulaInCortes);
  int selecionados = 0;
  for (Q_Pendentes.First(); !Q_Pendentes.Eof(); Q_Pendentes.Next()) {
    if (Q_Pendentes.FieldByName("FLAG").AsInteger() != 1) continue;
    ++selecionados;
    if (comEstoque && (Q_Pendentes.FieldByName("DISPONIVEL_PESO").AsFloat() <= 0 ||
                       Q_Pendentes.FieldByName("DISPONIVEL_CAIXA").AsFloat() <= 0))
      continue;
    InsereClausulaIn(kClausulaInCortes, Q_Pendentes.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant());
    valor += Q_Pendentes.FieldByName("VALOR_TOTAL_ITEM").AsFloat();
  }
  if (Q_Pendentes.BookmarkValid(atual)) Q_Pendentes.GotoBookmark(atual);
  return selecionados;
}

void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick(TObject* /*Sender*/) {
  if (!btnDescartar->Enabled) return;
  double valor = 0;
  if (ListaSelecionados(false, valor) == 0) {
    MessageDlg("Não há itens selecionados para realizar o descarte!", mtWarning, TMsgDlgButtons{mbOK});
    return;
  }
  if (MessageDlg("Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. Confirma "
                 "Operação?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  data::Query descarte("Data_Base");
  descarte.SQL.SetText(kSqlDescartaCortes);
  descarte.ExecSQL();
  ReabreListas();
}

void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick(TObject* /*Sender*/) {
  if (!btnRecuperar->Enabled) return;
  // Only a cut whose product has stock to give is brought back and counts for the credit.
  double valorPendente = 0;
  const int selecionados = ListaSelecionados(true, valorPendente);

  detalhe_.AbreCliente();
  if (detalhe_.UltrapassouLimiteCredito(false, valorPendente))
    Adverte("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
  if (detalhe_.Q_Cliente.FieldByName("TIPO_LIMITE_PEDIDO").AsString() != "D") {
    if (detalhe_.UltrapassouLimitePedido(valorPendente))
      Adverte("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
  } else if (detalhe_.UltrapassouLimiteDia(valorPendente)) {
    Adverte("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
  }
  if (selecionados == 0) {
    MessageDlg("Não há itens selecionados para recuperar!", mtWarning, TMsgDlgButtons{mbOK});
    return;
  }
  data::Query recuperacao("Data_Base");
  recuperacao.SQL.SetText(kSqlRecuperaCortes);
  recuperacao.ParamByName("SEQUENCIAL_PEDIDO").SetValue(detalhe_.MainTable->FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  recuperacao.ExecSQL();
  Q_Pendentes.Close();
  Q_Pendentes.Open();
  Close();
}

}  // namespace korva::sales
