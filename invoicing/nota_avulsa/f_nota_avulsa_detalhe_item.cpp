// The manual-invoice item form: creation, opening for an item, saving and closing.
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"

#include <initializer_list>

#include "frame/fiscal_helpers.h"
#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item_exportacao.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::invoicing {

TF_Nota_Avulsa_Detalhe_Item* F_Nota_Avulsa_Detalhe_Item = nullptr;

namespace {

// Null and empty both count as 0, so an unset category flag reads as switched off.
int Inteiro(const Variant& valor) { return valor.IsNullOrEmpty() ? 0 : valor.AsInteger(); }

// Sets the enabled state and the colour together. The caller picks the closed colour, as entry
// edits and calculated edits use different ones.
void Colore(TControl* controle, bool habilitado, TColor corFechado) {
  controle->Enabled = habilitado;
  controle->Color = habilitado ? clWindow : corFechado;
}

}  // namespace

KORVA_REGISTER_FORM_WITH(TF_Nota_Avulsa_Detalhe_Item, TF_Nota_Avulsa_Detalhe);

TF_Nota_Avulsa_Detalhe_Item::TF_Nota_Avulsa_Detalhe_Item(TComponent* owner, TF_Nota_Avulsa_Detalhe& cabecalho,
                                                         TF_Nota_Avulsa& lista)
    : TF_DetailGrid2(owner),
      Q_ConfigKorva("Data_Base"),
      Q_Entidade("Data_Base"),
      Q_ImpostosNotaComplemento("Data_Base"),
      Q_parametros_pis_cofins("Data_Base"),
      Q_ICMSST("Data_Base"),
      Q_Bens("Data_Base"),
      Q_ItemExportacao("Data_Base"),
      Q_ItemExportacaoSaida("Data_Base"),
      cabecalho_(cabecalho),
      lista_(lista) {
  SetName("F_Nota_Avulsa_Detalhe_Item");
  Caption = "Detalhes Serviços";
  construirDados();
  construirCabecalho();
  construirImpostos();
  construirExportacaoEPatrimonio();
  construirComplemento();
  ligarSaidas();
  ligarSituacoes();
  ligarGrupoIcms();
  ligarDifal();
  ligarProduto();
  ligarPesquisas();
  ligarBases();
  ligarPatrimonio();
  ligarExportacao();
  // DBEdit9 has no initial value in the class, so this line depends on the construir steps having
  // run.
  FirstTabField = DBEdit9;
}

TF_Nota_Avulsa_Detalhe_Item::~TF_Nota_Avulsa_Detalhe_Item() {
  // The comparison keeps the destruction of one instance from clearing a pointer that refers to
  // another.
  if (F_Nota_Avulsa_Detalhe_Item == this) F_Nota_Avulsa_Detalhe_Item = nullptr;
}

// The row belongs to the header. Values written through this reference change the header's data
// set directly, and the header's own controls see them.
data::Query& TF_Nota_Avulsa_Detalhe_Item::item() const { return cabecalho_.Q_Item_Servico; }

Variant TF_Nota_Avulsa_Detalhe_Item::CodigoProduto() const {
  const data::Field& codigo = item().FieldByName("CODIGO_PRODUTO");
  return codigo.IsNull() ? Variant::Null() : Variant(sales::TextoNumero(codigo.Value()));
}

data::Query& TF_Nota_Avulsa_Detalhe_Item::nota() const { return lista_.Q_Nota_Saida; }

double TF_Nota_Avulsa_Detalhe_Item::valor(const char* campo) const { return item().FieldByName(campo).AsFloat(); }

std::string TF_Nota_Avulsa_Detalhe_Item::texto(const char* campo) const {
  return item().FieldByName(campo).AsString();
}

void TF_Nota_Avulsa_Detalhe_Item::grava(const char* campo, double novo) { escreve(campo, Variant(novo)); }

void TF_Nota_Avulsa_Detalhe_Item::escreve(const char* campo, const Variant& novo) {
  if (Editando()) item().FieldByName(campo).SetValue(novo);
}

bool TF_Nota_Avulsa_Detalhe_Item::Editando() const {
  const data::DataSetState estado = item().State();
  return estado == data::DataSetState::dsEdit || estado == data::DataSetState::dsInsert;
}

void TF_Nota_Avulsa_Detalhe_Item::Sai(TControl* controle) {
  if (controle->OnExit) controle->OnExit(controle);
}

// Chooses which figure is derived: with the flag at 1 the total is typed and the unit price
// follows, otherwise the total follows from the unit price. LeCategoria reduces the flag to 0 or
// 1, which the comparison relies on.
void TF_Nota_Avulsa_Detalhe_Item::Recalcula() {
  if (!Editando()) return;
  if (v_lancar_item_valor_total == 1)
    Valor_Unitario();
  else
    Valor_Total();
}

// Saving takes the row out of edit state, and escreve drops writes made outside edit or insert
// state. Edit therefore has to follow, or later changes on the form would be lost. If Grava
// raises, the row is not reopened here.
void TF_Nota_Avulsa_Detalhe_Item::GravaItemAntes() {
  if (!Editando()) return;
  Grava();
  item().Edit();
}

bool TF_Nota_Avulsa_Detalhe_Item::CSTMonofasicoDaLinha() const {
  const std::string cst = texto("CODIGO_SITUACAO_TRIBUTARIA");
  return cst == "002" || cst == "015" || cst == "053" || cst == "061";
}

// The guards come first so that the lookup runs with a real product key, not for a service or for
// a new item whose product is still to be chosen.
bool TF_Nota_Avulsa_Detalhe_Item::ProdutoMonofasico() const {
  if (texto("TIPO") == "S" || item().FieldByName("SEQUENCIAL_PRODUTO").IsNull()) return false;
  return ProdutoTributacaoMonofasica("P", valor("SEQUENCIAL_PRODUTO")) == 1;
}

void TF_Nota_Avulsa_Detalhe_Item::VerificaSituacaoDaLinha() {
  verifica_situacao(texto("CODIGO_SITUACAO_TRIBUTARIA"), texto("SITUACAO_TRIBUTARIA_IPI"),
                    texto("SITUACAO_TRIBUTARIA_PIS"), texto("SITUACAO_TRIBUTARIA_COFINS"));
}

// The two reference editors need their data sources and this form, so they are created here and
// not in the constructor. Until then DetalheExportacao and DetalheRemessa return null.
void TF_Nota_Avulsa_Detalhe_Item::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  exportacao_ = CreateOwned<TF_Nota_Avulsa_Detalhe_item_exportacao>(*this, DS_ItemExportacao, *this);
  remessa_ = CreateOwned<TF_NotaAvulsaDetalheItemExportacaoRemessa>(*this, ds_ItemExportacaoSaida, *this);
}

// Turns the flags of the note's category into entry mode and visible pages. Q_ConfigKorva must be
// open, since the country decides the layout. Without a category row it returns early, with entry
// by unit price and the pages left as they were.
void TF_Nota_Avulsa_Detalhe_Item::LeCategoria() {
  v_lancar_item_valor_total = 0;
  const auto categoria = sales::AbreConsulta(
      "SELECT /*PRG# 4489*/ NOTA_COMPLEMENTO, NOTA_SERVICO_ELETRONICA, LANCAR_ITEM_VALOR_TOTAL, CONTROLE_PATRIMONIAL, "
      "OPERACAO_CONTROLE_PATRIMONIAL, OPERACAO FROM korva_ven.CATEGORIA_PEDIDO "
      "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO",
      {{"SEQUENCIAL_CATEGORIA_PEDIDO", nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
  if (categoria->IsEmpty()) return;
  const auto campo = [&](const char* nome) { return categoria->FieldByName(nome).Value(); };

  v_nota_complementar = Inteiro(campo("NOTA_COMPLEMENTO"));
  nota_servico_eletronica = Inteiro(campo("NOTA_SERVICO_ELETRONICA"));
  // Any nonzero value becomes 1, so a stored 2 also means entry by total.
  v_lancar_item_valor_total = Inteiro(campo("LANCAR_ITEM_VALOR_TOTAL")) != 0 ? 1 : 0;
  // Exactly one of the two edits is open: the unit price for flag 0, the total for flag 1. The
  // other one is a result and must not be typed over.
  Colore(DBEdit3, v_lancar_item_valor_total == 0, clMenu);
  Colore(DBEdit16, v_lancar_item_valor_total == 1, clMenu);

  // An empty country reads as 0 and so takes this branch, the Brazilian layout.
  if (Inteiro(Q_ConfigKorva.FieldByName("CODIGO_PAIS_EMPRESA").Value()) != 5860) {
    ExibeLayoutIVA(false);
    if (Inteiro(campo("CONTROLE_PATRIMONIAL")) == 1 && nota_servico_eletronica == 0) {
      v_controle_patrimonial = 1;
      tsPatrimonio->TabVisible = true;
      TabSheetNFSE->TabVisible = false;
      operacao_controle_patrimonial = campo("OPERACAO_CONTROLE_PATRIMONIAL").AsString();
      // Write-off, transfer (both, from the first sub-page) or location.
      tsBaixa->TabVisible = operacao_controle_patrimonial == "B" || operacao_controle_patrimonial == "T";
      // "B" shows the write-off page alone, "T" shows both, and any other value, including an
      // empty one, shows the location page alone.
      tsLocalizacao->TabVisible = operacao_controle_patrimonial != "B";
      if (operacao_controle_patrimonial == "T") pcPatrimonio->SetActivePageIndex(0);
    } else {
      v_controle_patrimonial = 0;
      tsPatrimonio->TabVisible = false;
    }
    if (nota_servico_eletronica != 0) {
      TabSheetNFSE->TabVisible = true;
      tsImpostos->TabVisible = false;
      TabSheetComplemento->TabVisible = false;
      PageControl1->SetActivePage(TabSheetNFSE);
    } else {
      TabSheetNFSE->TabVisible = false;
      tsImpostos->TabVisible = true;
      TabSheetComplemento->TabVisible = false;
      PageControl1->SetActivePageIndex(0);
    }
    // Must come after the block above, which has just made the ordinary tax page visible for a
    // note that is not a service note; this replaces it with the complementary page.
    if (v_nota_complementar == 1 && nota_servico_eletronica == 0) {
      tsImpostos->TabVisible = false;
      TabSheetNFSE->TabVisible = false;
      TabSheetComplemento->TabVisible = true;
      PageControl1->SetActivePage(TabSheetComplemento);
    }
  } else {
    ExibeLayoutIVA(true);
  }
  // Read outside the layout branches because both layouts need it.
  v_operacao = campo("OPERACAO").AsString();
}

// Any kind other than "S" counts as a product, including a row whose TIPO is still empty. The same
// edit serves both kinds by changing its bound column.
void TF_Nota_Avulsa_Detalhe_Item::MostraTipo() {
  const bool servico = texto("TIPO") == "S";
  Label15->Caption = servico ? "Serviço" : "Produto";
  DBEdit9->SetDataField(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO");
}

// Prepares the form for the row now current in the header. The form is created once and reused, so
// anything kept from the previous item has to be reset or reread here.
void TF_Nota_Avulsa_Detalhe_Item::FormShow(TObject* Sender) {
  metodo_pis_cofins = ValorConfig("metodo_pis_cofins").AsString();
  v_base_cheia = 0;
  FirstTabField = DBEdit9;

  vicmsDiferidoGrupoICMS = 0;
  V_aliquota_ICMS = 0;
  CarregaDeducoesPisCofins();
  Q_ConfigKorva.Close();
  // Has to be open before LeCategoria, which reads the company's country from it.
  Q_ConfigKorva.Open();

  V_PossuiResolucaoSefaz_33 = 0;
  V_CodigoTipoTributacao = 0;
  V_AliquotaBeneficioFiscal = 0;
  V_ReducaoBeneficioFiscal = 0;
  V_Diferimento = 0;
  V_CodigoTipoReducao = 0;
  V_AliquotaReducaoAdRemICMS = 0;
  V_AliquotaAdRemICMSRetencao = 0;
  V_AliquotaAdRemICMSRetidoAnteriormente = 0;
  V_MotivoReducaoAdRem = 0;
  V_AliquotaAdRemICMS = 0;
  V_AliquotaDestino = 0;
  V_IndiceMistura = 0;
  V_SomaIpiBaseCalculoIcms = 0;
  V_CodigoSituacaoTributaria.clear();
  V_CodigoAjusteIcmsDesonerado.clear();

  TF_DetailGrid2::FormShow(Sender);
  MainTable = &item();

  LeCategoria();
  ConfiguraCamposDesoneracao();

  MostraTipo();

  // These are calculated figures of the complementary and IVA pages, closed on each opening
  // because enabled states survive from the previous item.
  for (TControl* calculado : std::initializer_list<TControl*>{DBEdit19, DBEdit20, DBEdit37, DBEdit39, DBEdit31,
                                                              DBEdit33, DBEdit34, DBEdit36, edtBaseCalculo,
                                                              edtValorImposto})
    Colore(calculado, false, clInactiveBorder);

  HabilitaLiberacaoBases();
  ExibeTributacaoMonofasica(ProdutoMonofasico());
  VerificaSituacaoDaLinha();
  HabilitaDescontoItem();

  AdrockDBRadioGroup1->Enabled = true;
  if (nota_servico_eletronica == 1) {
    // On a row that is merely displayed, escreve does nothing and the stored kind stays.
    escreve("TIPO", Variant("S"));
    AdrockDBRadioGroup1->Enabled = false;
    // The code edit follows the forced kind, or a new item could only take a product's code.
    MostraTipo();
  }

  // A parameter change needs a reopening to take effect; without it the asset list would still
  // show the previous item's links.
  Q_Bens.Close();
  Q_Bens.ParamByName("ID_ITEM_NOTA_SERVICO_BEM").SetValue(item().FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
  Q_Bens.Open();
  Q_Entidade.Close();
  Q_Entidade.Open();
  if (tsImpostos->TabVisible) PageControlImpostos->SetActivePageIndex(0);
  HabilitaAbaDIFAL();
  ConfiguraAbaExportacao();

  Q_ImpostosNotaComplemento.Close();
  Q_ImpostosNotaComplemento.ParamByName("ID_NOTA_FISCAL_REFERENCIA")
      .SetValue(nota().FieldByName("ID_NOTA_FISCAL_REFERENCIA").Value());
  Q_ImpostosNotaComplemento.Open();

  // Keeps the rate and the reduction as the row held them on opening. The two ad rem rates are
  // kept the same way at the end.
  old_aliquota_desoneracao = valor("ALIQUOTA_DESONERACAO");
  old_reducao_base_icms = valor("REDUCAO_BASE_ICMS");
  CarregaBeneficioFiscalICMS();
  V_PossuiResolucaoSefaz_33 = Inteiro(item().FieldByName("POSSUI_RESOLUCAO_ICMS_SEFAZ").Value());
  old_adRemICMSReten = valor("ADREMICMSRETEN");
  old_adRemICMSRet = valor("ADREMICMSRET");
}

// All checks run before the inherited handler, which does the saving, so a refusal leaves nothing
// stored. The ST rule applies while the complementary page is visible and DBEdit42 is open: a
// reduction of 0 is refused, 0.01 passes.
void TF_Nota_Avulsa_Detalhe_Item::B_GravaClick(TObject* Sender) {
  if (DBEdit42->Enabled && TabSheetComplemento->TabVisible && valor("REDUCAO_BASE_ICMS_ST") <= 0) {
    MessageDlg("Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada.",
               mtInformation, {mbOK});
    Abort();
  }
  ValidaQuantidadeExportada();
  TF_DetailGrid2::B_GravaClick(Sender);
}

// The current item must pass the export check before the form moves on to a new one.
void TF_Nota_Avulsa_Detalhe_Item::B_NovoClick(TObject* Sender) {
  ValidaQuantidadeExportada();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Nota_Avulsa_Detalhe_Item::FormClose(TObject* Sender, TCloseAction& Action) {
  // A refused check keeps the form open, as a failed save does.
  const TCloseAction acao = Action;
  const TModalResult resultado = ModalResult;
  // The check refuses by raising an abort, which skips the rest of this method. Action and
  // ModalResult are therefore neutralised beforehand, so the form stays open, and are put back
  // only once the check has passed.
  Action = caNone;
  ModalResult = mrNone;
  ValidaQuantidadeExportada();
  Action = acao;
  ModalResult = resultado;
  TF_DetailGrid2::FormClose(Sender, Action);
}

// Enter pressed in a memo is consumed here and does not reach the inherited handler. Other keys,
// and Enter in other controls, are passed on. ActiveControl may be null, hence the test before the
// cast.
void TF_Nota_Avulsa_Detalhe_Item::FormKeyPress(TObject* Sender, char& Key) {
  const bool memo = ActiveControl() != nullptr && dynamic_cast<TCustomMemo*>(ActiveControl()) != nullptr;
  if (Key == '\r' && memo) {
    Key = 0;
    return;
  }
  TF_DetailGrid2::FormKeyPress(Sender, Key);
}

}  // namespace korva::invoicing
