#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"

#include "platform/base/exceptions.h"
#include "frame/korva_lookups.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"

namespace korva {

KORVA_REGISTER_FORM_BUILT(TF_DigitacaoPedidoDetalheProduto, TF_DigitacaoPedidoDetalhe,
                          [](TComponent&, TF_DigitacaoPedidoDetalhe& detalhe) {
                            return new TF_DigitacaoPedidoDetalheProduto(&detalhe, detalhe.Lista);
                          });

TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(TComponent* owner, sales::ListaPedido& lista)
    : TF_DetailGrid5(owner), Lista(lista) {
  Caption = "Detalhe Itens";
  SetName("F_DigitacaoPedidoDetalheProduto");
  Q_PPL_TABELA_PRECO.Name = "Q_PPL_TABELA_PRECO";
  Q_TabelaPreco.Name = "Q_TabelaPreco";
  Q_Estoque_venda.Name = "Q_Estoque_venda";

  PageControl1 = Add<TPageControl>("PageControl1");
  Tab_Geral = Add<TTabSheet>("Tab_Geral", PageControl1);
  Tab_Geral->Caption = "Geral";

  Codigo_Produto = Add<TDBEdit>("Codigo_Produto", Tab_Geral);
  Codigo_Produto->SetDataSource(&DS_Item);
  Codigo_Produto->SetDataField("CODIGO_PRODUTO");
  Codigo_Produto->OnExit = [this](TObject* s) { Codigo_ProdutoExit(s); };
  Codigo_Produto->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { Codigo_ProdutoKeyDown(s, k, sh); };
  B_Produto = Add<TSpeedButton>("B_Produto", Tab_Geral);
  B_Produto->OnClick = [this](TObject* s) { B_ProdutoClick(s); };
  DBText_Nome = Add<TDBText>("DBText_Nome", Tab_Geral);
  DBText_Nome->SetDataSource(&DS_Item);
  DBText_Nome->SetDataField("NOME");

  DBEdit2 = Add<TDBEdit>("DBEdit2", Tab_Geral);
  DBEdit2->SetDataSource(&DS_Item);
  DBEdit2->SetDataField("QUANTIDADE");

  dbRgTipoUnidadeMedida = Add<TDBRadioGroup>("dbRgTipoUnidadeMedida", Tab_Geral);
  dbRgTipoUnidadeMedida->Caption = "Tipo de Medida";
  dbRgTipoUnidadeMedida->Items.Add("Unidade");
  dbRgTipoUnidadeMedida->Items.Add("Quilos");
  dbRgTipoUnidadeMedida->Values.Add("U");
  dbRgTipoUnidadeMedida->Values.Add("P");
  dbRgTipoUnidadeMedida->SetDataSource(&DS_Item);
  dbRgTipoUnidadeMedida->SetDataField("TIPO_UNIDADE_MEDIDA");

  AdrockDBRadioGroup2 = Add<TDBRadioGroup>("AdrockDBRadioGroup2", Tab_Geral);
  AdrockDBRadioGroup2->Caption = "Forma de Expedição";
  AdrockDBRadioGroup2->Items.Add("Leitor");
  AdrockDBRadioGroup2->Items.Add("Manual");
  AdrockDBRadioGroup2->Values.Add("L");
  AdrockDBRadioGroup2->Values.Add("B");
  AdrockDBRadioGroup2->SetDataSource(&DS_Item);
  AdrockDBRadioGroup2->SetDataField("MODO_EMBARQUE");
  AdrockDBRadioGroup2->OnClick = [this](TObject* s) { AdrockDBRadioGroup2Click(s); };

  DBEdit3 = Add<TDBEdit>("DBEdit3", Tab_Geral);
  DBEdit3->SetDataSource(&DS_Item);
  DBEdit3->SetDataField("VALOR_UNITARIO");
  DBEdit5 = Add<TDBEdit>("DBEdit5", Tab_Geral);
  DBEdit5->SetDataSource(&DS_Item);
  DBEdit5->SetDataField("DESCONTO");
  DBEdit5->Visible = false;
  pnlQuantidadeAuxiliar = Add<TPanel>("pnlQuantidadeAuxiliar", Tab_Geral);
  pnlQuantidadeAuxiliar->Visible = false;
  DBEdit10 = Add<TDBEdit>("DBEdit10", pnlQuantidadeAuxiliar);
  DBEdit10->SetDataSource(&DS_Item);
  DBEdit10->SetDataField("QUANTIDADE_AUXILIAR");
  pnlRefaturamento = Add<TPanel>("pnlRefaturamento", Tab_Geral);
  pnlRefaturamento->Visible = false;
  edtQtdeExpedido = Add<TDBEdit>("edtQtdeExpedido", pnlRefaturamento);
  edtQtdeExpedido->SetDataSource(&DS_Item);
  edtQtdeExpedido->SetDataField("QUANTIDADE_EXPEDIDO");
  pnlPedidoCliente = Add<TPanel>("pnlPedidoCliente", Tab_Geral);
  pnlPedidoCliente->Visible = false;
  edtItemPedidoCliente = Add<TDBEdit>("edtItemPedidoCliente", pnlPedidoCliente);
  edtItemPedidoCliente->SetDataSource(&DS_Item);
  edtItemPedidoCliente->SetDataField("CODIGO_ITEM_PEDIDO_CLIENTE");
  edtCodigoProdutoCliente = Add<TDBEdit>("edtCodigoProdutoCliente", pnlPedidoCliente);
  edtCodigoProdutoCliente->SetDataSource(&DS_Item);
  edtCodigoProdutoCliente->SetDataField("CODIGO_PRODUTO_CLIENTE");
  ConstroiValores();
  ConstroiTabelaCampanha();
  ConstroiComissaoEstoque();
  ConstroiAbas();
  ConstroiCriterioExpedicao();
  ConstroiExportacao();
  ConstroiReservas();
  DispoeCampos();

  FirstTabField = Codigo_Produto;

  Q_Produto.SQL.SetText(
      "SELECT /*PRG# 271*/ PR.SEQUENCIAL_PRODUTO, PR.DESCRICAO, PR.CODIGO_MATERIAL, PR.SEQUENCIAL_LINHA,\n"
      "       PR.FORMA_EXPEDICAO_PADRAO, PR.TIPO_UNIDADE, PR.PERMITE_CARREGAR_PRODUCAO_DIA, PR.TIPO_CLASSIFICACAO,\n"
      "       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, M.TIPO_MATERIAL\n"
      "  FROM korva_ven.produto PR, korva_mat.material M\n"
      " WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
      "   AND M.CODIGO_MATERIAL (+) = PR.CODIGO_MATERIAL");
  // A price-table row of the product; a table priced by condition ('CO') needs the order's
  // payment condition, an order with a return note needs the product's material on that note.
  Q_ItemPreco.SQL.SetText(
      "SELECT /*PRG# 271*/ COUNT(*) QTDE\n"
      "  FROM korva_ven.item_preco IP, korva_ven.tabela_preco TP\n"
      " WHERE IP.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO\n"
      "   AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
      "   AND TP.SEQUENCIAL_TABELA_PRECO = IP.SEQUENCIAL_TABELA_PRECO\n"
      "   AND (NVL(TP.TIPO_PRECO, ' ') <> 'CO' OR IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
      "   AND (:NOTA_DEVOLUCAO <= 0\n"
      "        OR EXISTS (SELECT 1 FROM korva_mat.item_entrada IE\n"
      "                    WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :NOTA_DEVOLUCAO\n"
      "                      AND IE.CODIGO_MATERIAL = :CODIGO_MATERIAL))");
  Q_LinhaRepresentante.SQL.SetText(
      "SELECT /*PRG# 271*/ NVL(DESCONTO, 0) DESCONTO FROM korva_ven.linha_representante\n"
      " WHERE SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE");
  Q_BloqueioMaterial.SQL.SetText(
      "SELECT /*PRG# 271*/ TIPO FROM korva_mat.historico_bloqueio_material\n"
      " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL ORDER BY DATA DESC");
  Q_FormaExpedicao.SQL.SetText(
      "SELECT /*PRG# 271*/ COUNT(*) QTDE FROM korva_ven.usuario_forma_expedicao\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND UPPER(USUARIO) = UPPER(USER)");
}

TF_DigitacaoPedidoDetalheProduto::~TF_DigitacaoPedidoDetalheProduto() = default;

double TF_DigitacaoPedidoDetalheProduto::PedidoNumero(const char* nome) const {
  data::Field* campo = Lista.cabecalho.MainTable.FindField(nome);
  return campo == nullptr || campo->IsNull() ? 0 : campo->AsFloat();
}

void TF_DigitacaoPedidoDetalheProduto::Habilita(TWinControl* controle, bool habilitado) {
  controle->Enabled = habilitado;
  controle->Color = habilitado ? clWindow : clMenu;
}

void TF_DigitacaoPedidoDetalheProduto::FocaProduto() {
  if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
}

// What the order detail and the order list decide for the item form.
void TF_DigitacaoPedidoDetalheProduto::LeDetalhe() {
  ProcessoSimplificadoExpedicaoManual = ProcessoSimplificadoExpedicaoManual || Lista.ProcessoSimplificadoExpedicaoManual;
  auto* detalhe = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner());
  if (detalhe == nullptr) return;
  vExigeInfQtdeAuxiliar = detalhe->vExigeInfQtdeAuxiliar == 1;
  vExigeInfPedidoCompraXML = detalhe->vExigeInfPedidoCompraXML == 1;
  vValidarCotaEstoqueComercial = detalhe->vValidarCotaEstoqueComercial;
  // A company of country 5860 pricing in its first foreign currency keeps the unrounded total.
  const Variant pais = ValorConfig("CODIGO_PAIS_EMPRESA");
  const Variant moeda = ValorConfig("MOEDA_ESTRANGEIRA1");
  ValorSemArredondamento = !pais.IsNullOrEmpty() && pais.AsDouble() == 5860 && !moeda.IsNullOrEmpty() &&
                           moeda.AsDouble() == detalhe->vIndiceDolar;
}

void TF_DigitacaoPedidoDetalheProduto::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  DS_Item.SetDataSet(MainTable);
  LeDetalhe();
  AbreTabelaPreco();
  Old_produto = Item("CODIGO_PRODUTO").AsString();
  data::Field& produto = Item("SEQUENCIAL_PRODUTO");
  sequencial_produto = produto.IsNull() ? 0 : produto.AsFloat();
  if (auto* detalhe = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner())) detalhe->old_sequencial_produto = sequencial_produto;
  AbreComissaoEstoque();
  PageControl1->SetActivePage(Tab_Geral);
  AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
  if (MainTable->State() == data::dsEdit) {
    // Stored items carry the unit as 'UN'/'KG'; the form works with 'U'/'P'.
    data::Field& tipo = Item("TIPO_UNIDADE_MEDIDA");
    if (tipo.AsString() == "UN") tipo.SetAsString("U");
    if (tipo.AsString() == "KG") tipo.SetAsString("P");
  }

  AplicaEstadoPedido();
  vUnidadeMedida = NovoItem() || Item("TIPO_UNIDADE_MEDIDA").AsString() == "U" ? "UN" : "KG";
  AbreAbas();

  Quantidade = NovoItem() || Item("QUANTIDADE").IsNull() ? 0 : Item("QUANTIDADE").AsFloat();
  lb_descricao_preco->Caption = "";
  CalculaMedias();
  // The stock beside the quantity: none for an existing item shipped by hand, else the sales
  // quota or the commercial stock as the order detail decides.
  if (!NovoItem() && Item("MODO_EMBARQUE").AsString() != "L") {
    gbEstoqueCota->Visible = gbEstoqueComercial->Visible = false;
  } else {
    gbEstoqueCota->Visible = vValidarCotaEstoqueComercial;
    gbEstoqueComercial->Visible = !vValidarCotaEstoqueComercial;
  }
  if (NovoItem()) {
    Q_Estoque_venda.Close();
  } else {
    Estoque_Vendas(Item("CODIGO_PRODUTO").AsString());
    Item("QUANTIDADE").DisplayFormat = "###,###,##0.000";
  }
  Gravou = false;
  pnlPedidoCliente->Visible = vExigeInfPedidoCompraXML;
  pnlQuantidadeAuxiliar->Visible = vExigeInfQtdeAuxiliar && Item("MODO_EMBARQUE").AsString() == "B";
  HabilitaPorSituacaoPedido();
  AtualizaCriterioFIFO();
  ConfiguraAbaExportacao();
  // An item of a campaign keeps its campaign and price.
  const bool campanha = Item("ID_CAMPANHA_FIFO").AsFloat() > 0;
  Habilita(edtI_CamanhaFIFO, !campanha);
  B_Campanha->Enabled = !campanha;
  if (campanha) {
    Habilita(DBEdit3, false);
    if (PedidoNumero("FECHADO") == 1) Habilita(DBEdit2, false);
    pnlCampanha->Visible = true;
  }
  if (Codigo_Produto->CanFocus())
    Codigo_Produto->SetFocus();
  else if (DBEdit2->CanFocus())
    DBEdit2->SetFocus();
}

// Which controls the order's state leaves open: a closed or copied order locks the product, the
// units, the shipping mode, the quantity and the price; a re-invoicing order (of a return, or
// opened from an occurrence bulletin) locks the product, units and shipping mode, shows the
// shipped quantity of a kilo-sold item and locks the quantities of an item whose re-invoiced
// quantity is locked; an existing item never changes product, units or shipping mode.
void TF_DigitacaoPedidoDetalheProduto::AplicaEstadoPedido() {
  const bool fechadoOuCopiado = PedidoNumero("FECHADO") == 1 || PedidoNumero("SEQUENCIAL_PEDIDO_ORIGEM") != 0;
  const bool refaturamento = !fechadoOuCopiado && (Lista.origem == "BO" || PedidoRefaturado());
  const bool produtoLivre = !fechadoOuCopiado && !refaturamento && NovoItem();
  for (TWinControl* c : {static_cast<TWinControl*>(Codigo_Produto), static_cast<TWinControl*>(dbRgTipoUnidadeMedida)})
    Habilita(c, produtoLivre);
  B_Produto->Enabled = produtoLivre;
  pnlRefaturamento->Visible = refaturamento && Item("TIPO_UNIDADE_MEDIDA").AsString() == "P";
  const data::Field* trava = MainTable->FindField("TRAVA_QTDE_ITEM_REFATURADO");
  const bool quantidadeTravada =
      fechadoOuCopiado || (refaturamento && trava != nullptr && !trava->IsNull() && trava->AsFloat() == 1);
  Habilita(DBEdit2, !quantidadeTravada);
  Habilita(edtQtdeExpedido, !quantidadeTravada);
  Habilita(DBEdit3, !fechadoOuCopiado);
  // The inbound notes of an indirect export stay as they are on a closed or copied order.
  if (fechadoOuCopiado || !refaturamento) {
    for (TSpeedButton* b : {B_IncluiNotaReferenciada, B_AlteraNotaReferenciada, B_ExcluiNotaReferenciada})
      b->Enabled = !fechadoOuCopiado;
  }
  if (produtoLivre)
    HabilitaFormaExpedicao();
  else
    Habilita(AdrockDBRadioGroup2, false);
}

bool TF_DigitacaoPedidoDetalheProduto::PedidoRefaturado() {
  data::Query q("Data_Base");
  q.SQL.SetText(
      "SELECT /*PRG# 271*/ COUNT(*) QTDE\n"
      "  FROM korva_ven.devolucao_pedido_refaturado DR, korva_ven.devolucao_pedido DP\n"
      " WHERE DP.ID_DEVOLUCAO_PEDIDO = DR.ID_DEVOLUCAO_PEDIDO AND DR.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  q.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(PedidoNumero("SEQUENCIAL_PEDIDO"));
  q.Open();
  return q.FieldByName("QTDE").AsInteger() > 0;
}

void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao() {
  Habilita(AdrockDBRadioGroup2, !ProcessoSimplificadoExpedicaoManual && PermiteAlterarFormaExpedicao());
}

int TF_DigitacaoPedidoDetalheProduto::LeBloqueiaFormaExpedicao(double codigoEmpresa) {
  data::Query q("Data_Base");
  q.SQL.SetText(
      "SELECT /*PRG# 271*/ NVL(BLOQUEIA_FORMA_EXPEDICAO, 0) BLOQUEIA FROM korva_ven.parametros\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
  q.Open();
  return q.Eof() ? 0 : q.FieldByName("BLOQUEIA").AsInteger();
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao() {
  const double empresa = PedidoNumero("CODIGO_EMPRESA");
  if (LeBloqueiaFormaExpedicao(empresa) == 1) {
    Q_FormaExpedicao.Close();
    Q_FormaExpedicao.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_FormaExpedicao.Open();
    return Q_FormaExpedicao.FieldByName("QTDE").AsInteger() > 0;
  }
  return PedidoNumero("BLOQUEIA_FORMA_EXPEDICAO") == 0;
}

void TF_DigitacaoPedidoDetalheProduto::AdrockDBRadioGroup2Click(TObject* /*Sender*/) {
  if (ProcessoSimplificadoExpedicaoManual) {
    Habilita(AdrockDBRadioGroup2, false);
    return;
  }
  const std::string modo = AdrockDBRadioGroup2->Value();
  if (modo == "B" && vExigeInfQtdeAuxiliar) pnlQuantidadeAuxiliar->Visible = true;
  if (modo == "L") pnlQuantidadeAuxiliar->Visible = false;
}

void TF_DigitacaoPedidoDetalheProduto::B_GravaClick(TObject* Sender) {
  FocaProduto();
  if (Gravou) return;
  if (Item("CODIGO_PRODUTO").AsString().empty()) {
    MessageDlg("Informe os dados antes de gravar !", mtWarning, {mbOK});
    FocaProduto();
    Abort();
  }
  validaQuantidadeExpIndireta();
  Valor_Total();
  Gravou = true;
  try {
    TF_DetailGrid5::B_GravaClick(Sender);
  } catch (...) {
    if (!Codigo_Produto->Text().empty()) Estoque_Vendas(Codigo_Produto->Text());
    Gravou = false;
    throw;
  }
}

void TF_DigitacaoPedidoDetalheProduto::B_NovoClick(TObject* /*Sender*/) {
  if (Item("CODIGO_PRODUTO").AsString().empty()) {
    FocaProduto();
    return;
  }
  validaQuantidadeExpIndireta();
  Codigo_Produto->Enabled = true;
  try {
    ExecutaOnExit();
    Valor_Total();
    if (Item("ID_CAMPANHA_FIFO").AsFloat() == 0) pnlCampanha->Visible = false;
    Grava();
    Novo();
    Gravou = true;
    FormShow(B_Novo);
  } catch (const EAbort&) {
    // The refusing check has shown its message; the item stays in edit for correction.
    if (!Item("CODIGO_PRODUTO").AsString().empty()) Estoque_Vendas(Item("CODIGO_PRODUTO").AsString());
    Gravou = false;
  } catch (...) {
    Gravou = false;
    throw;
  }
}

void TF_DigitacaoPedidoDetalheProduto::AvisaItemNaoGravado() {
  const data::DataSetState estado = MainTable->State();
  if ((estado != data::dsInsert && estado != data::dsEdit) || Item("CODIGO_PRODUTO").AsString().empty()) return;
  std::string recusas;
  const auto recusa = [&](const char* coluna, const char* campo) {
    const data::Field& valor = Item(coluna);
    if (valor.IsNull() || valor.AsFloat() > 0) return;
    recusas += std::string("\rValor inválido para o campo ") + campo + ".\rValor informado: " + valor.AsString();
  };
  recusa("QUANTIDADE", "quantidade");
  recusa("VALOR_UNITARIO", "valor unitário");
  if (recusas.empty()) return;
  MessageDlg((estado == data::dsInsert ? "O item do produto " + Item("CODIGO_PRODUTO").AsString() + " não foi gravado."
                                       : "A alteração do item do produto " + Item("CODIGO_PRODUTO").AsString() +
                                             " não foi gravada.") +
                 recusas,
             mtWarning, {mbOK});
}

void TF_DigitacaoPedidoDetalheProduto::B_SairClick(TObject* Sender) {
  AvisaItemNaoGravado();
  TF_DetailGrid5::B_SairClick(Sender);
  MainTable->CancelUpdates();
  Close();
}

void TF_DigitacaoPedidoDetalheProduto::FormActivate(TObject* Sender) {
  TF_DetailGrid5::FormActivate(Sender);
  ConfiguraAbaExportacao();
}

void TF_DigitacaoPedidoDetalheProduto::FormClose(TObject* Sender, TCloseAction& Action) {
  // The exported quantity of an indirect export must match before the item may be left.
  try {
    validaQuantidadeExpIndireta();
  } catch (const EAbort&) {
    Action = caNone;
    return;
  }
  TF_DetailGrid5::FormClose(Sender, Action);
  if (Action == caNone) return;
  Item("QUANTIDADE").DisplayFormat = "###,###,##0.000";
  if (auto* detalhe = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner())) {
    detalhe->inseriu = true;
    // Back to the order's header: the user did not leave the control focused there, so its exit
    // checks do not run.
    for (TWinControl* c : {static_cast<TWinControl*>(detalhe->DBEdit1), static_cast<TWinControl*>(detalhe->dbEquipeVenda),
                           static_cast<TWinControl*>(detalhe->Panel_AgenteCliente), static_cast<TWinControl*>(detalhe->PageControl1)})
      if (c->CanFocus()) {
        detalhe->ReturnFocusTo(c);
        break;
      }
  }
  const data::DataSetState estado = MainTable->State();
  if (estado != data::dsEdit && estado != data::dsInsert) {
    // The order detail's item list shows the item as stored.
    MainTable->Close();
    MainTable->Open();
  }
}

}  // namespace korva
