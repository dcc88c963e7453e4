// The manual-invoice item form: construction, opening for an item, and saving.
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"

#include <initializer_list>

#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

TF_Nota_Avulsa_Detalhe_Item* F_Nota_Avulsa_Detalhe_Item = nullptr;

namespace {

constexpr const char* kSqlConfigKorva = R"(/*PRG# 4489*/
SELECT CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL FROM korva.CONFIG_KORVA)";

constexpr const char* kSqlCategoria = R"(/*PRG# 4489*/
SELECT NOTA_COMPLEMENTO, NOTA_SERVICO_ELETRONICA, LANCAR_ITEM_VALOR_TOTAL, CONTROLE_PATRIMONIAL,
       OPERACAO_CONTROLE_PATRIMONIAL, OPERACAO
  FROM korva_ven.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)";

constexpr const char* kSqlEntidade = R"(/*PRG# 4489*/
SELECT CASE WHEN NVL(C.NAO_CONTRIBUINTE_ICMS, 0) = 1 OR C.UF = 'EX' THEN 9
            WHEN C.TIPO_PESSOA IN ('J', 'F') THEN
                 CASE WHEN NVL(TRIM(C.RG_INSCRICAO), 'ISENTO') <> 'ISENTO' THEN 1 ELSE 2 END
            ELSE 9 END INDICADOR,
       NVL(C.NAO_CONTRIBUINTE_ICMS, 0) NAO_CONTRIBUINTE_ICMS,
       NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL
  FROM korva_fin.CLIENTE C
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND :CODIGO_CLIENTE > 0)";

int Inteiro(const Variant& valor) { return valor.IsNullOrEmpty() ? 0 : valor.AsInteger(); }

TTabSheet* Pagina(TForm& form, TPageControl* paginas, const std::string& name, const std::string& caption) {
  TTabSheet* pagina = form.Add<TTabSheet>(name, paginas);
  pagina->Caption = caption;
  return pagina;
}

void Abre(TControl* controle, bool aberto, TColor corFechado) {
  controle->Enabled = aberto;
  controle->Color = aberto ? clWindow : corFechado;
}

}  // namespace

TF_Nota_Avulsa_Detalhe_Item::TF_Nota_Avulsa_Detalhe_Item(TComponent* owner, TF_Nota_Avulsa_Detalhe& cabecalho,
                                                         TF_Nota_Avulsa& lista)
    : TF_DetailGrid2(owner),
      Q_ConfigKorva("Data_Base"),
      Q_Categoria("Data_Base"),
      Q_Entidade("Data_Base"),
      cabecalho_(cabecalho),
      lista_(lista) {
  SetName("F_Nota_Avulsa_Detalhe_Item");
  Caption = "Detalhes Serviços";
  Q_ConfigKorva.Name = "Q_ConfigKorva";
  Q_ConfigKorva.SQL.SetText(kSqlConfigKorva);
  Q_Categoria.Name = "Q_Categoria";
  Q_Categoria.SQL.SetText(kSqlCategoria);
  Q_Entidade.Name = "Q_Entidade";
  Q_Entidade.SQL.SetText(kSqlEntidade);

  construirCabecalho();
  construirImpostos();
  construirComplemento();
  ligarSaidas();
  ligarPesquisas();
  FirstTabField = DBEdit9;
}

TF_Nota_Avulsa_Detalhe_Item::~TF_Nota_Avulsa_Detalhe_Item() {
  if (F_Nota_Avulsa_Detalhe_Item == this) F_Nota_Avulsa_Detalhe_Item = nullptr;
}

TDBEdit* TF_Nota_Avulsa_Detalhe_Item::Campo(TWinControl* parent, const std::string& name, const std::string& field) {
  TDBEdit* edit = Add<TDBEdit>(name, parent);
  edit->SetDataSource(&cabecalho_.DS_Item_Servico);
  edit->SetDataField(field);
  return edit;
}

TDBCheckBox* TF_Nota_Avulsa_Detalhe_Item::Marca(TWinControl* parent, const std::string& name,
                                                const std::string& field) {
  TDBCheckBox* check = Add<TDBCheckBox>(name, parent);
  check->SetDataSource(&cabecalho_.DS_Item_Servico);
  check->SetDataField(field);
  check->SetValueChecked("1");
  check->SetValueUnchecked("0");
  return check;
}

void TF_Nota_Avulsa_Detalhe_Item::construirCabecalho() {
  AdrockDBRadioGroup1 = Add<TDBRadioGroup>("AdrockDBRadioGroup1");
  AdrockDBRadioGroup1->Items.Add("Produto");
  AdrockDBRadioGroup1->Items.Add("Serviço");
  AdrockDBRadioGroup1->Values.Add("P");
  AdrockDBRadioGroup1->Values.Add("S");
  AdrockDBRadioGroup1->SetDataSource(&cabecalho_.DS_Item_Servico);
  AdrockDBRadioGroup1->SetDataField("TIPO");
  Label15 = Add<TLabel>("Label15");
  Label15->Caption = "Produto";
  DBEdit9 = Campo(nullptr, "DBEdit9", "CODIGO_PRODUTO");
  b_produto = Add<TSpeedButton>("b_produto");
  DBMemo1 = Add<TDBMemo>("DBMemo1");
  DBMemo1->SetDataSource(&cabecalho_.DS_Item_Servico);
  DBMemo1->SetDataField("DESCRICAO");
  DBMemo1->Hint = "Para mudar de linha pressione as teclas <Ctrl> + <Enter>";
  DBEdit11 = Campo(nullptr, "DBEdit11", "CODIGO_UNIDADE_MEDIDA");
  DBEdit11->Enabled = false;
  edtAlmoxarifado = Campo(nullptr, "edtAlmoxarifado", "CODIGO_ALMOXARIFADO");
  DBEdit2 = Campo(nullptr, "DBEdit2", "QUANTIDADE");
  DBEdit7 = Campo(nullptr, "DBEdit7", "PESO");
  DBEdit3 = Campo(nullptr, "DBEdit3", "VALOR_UNITARIO");
  DBEditValorUnitarioPauta = Campo(nullptr, "DBEditValorUnitarioPauta", "VALOR_UNITARIO_PAUTA");
  DBEditValorUnitarioPauta->ReadOnly = true;
  txtPercentualDesconto = Campo(nullptr, "txtPercentualDesconto", "DESCONTO_PERCENTUAL");
  txtValorDesconto = Campo(nullptr, "txtValorDesconto", "DESCONTO_VALOR");
  DBEdit16 = Campo(nullptr, "DBEdit16", "VALOR_TOTAL");
  DBEditDespesasAcessorias = Campo(nullptr, "DBEditDespesasAcessorias", "DESPESAS_ACESSORIAS");
  DBEditDespesasAcessorias->ReadOnly = true;

  PageControl1 = Add<TPageControl>("PageControl1");
  tsImpostos = Pagina(*this, PageControl1, "tsImpostos", "Impostos");
  TabSheetExport = Pagina(*this, PageControl1, "TabSheetExport", "Exportação");
  tsPatrimonio = Pagina(*this, PageControl1, "tsPatrimonio", "Patrimônio");
  TabSheetComplemento = Pagina(*this, PageControl1, "TabSheetComplemento", "Impostos");
  TabSheetNFSE = Pagina(*this, PageControl1, "TabSheetNFSE", "Impostos");
  DBEditBaseISS = Campo(TabSheetNFSE, "DBEditBaseISS", "ISS");
  pcPatrimonio = Add<TPageControl>("pcPatrimonio", tsPatrimonio);
  tbBens = Pagina(*this, pcPatrimonio, "tbBens", "Bens");
  tsBaixa = Pagina(*this, pcPatrimonio, "tsBaixa", "Baixa");
  tsLocalizacao = Pagina(*this, pcPatrimonio, "tsLocalizacao", "Localização");
}

void TF_Nota_Avulsa_Detalhe_Item::construirImpostos() {
  DBEdit15 = Campo(tsImpostos, "DBEdit15", "CODIGO_NATUREZA_OPERACAO");
  b_NaturezaOperacao = Add<TSpeedButton>("b_NaturezaOperacao", tsImpostos);
  DBEditNCM = Campo(tsImpostos, "DBEditNCM", "CODIGO_NCM");
  PageControlImpostos = Add<TPageControl>("PageControlImpostos", tsImpostos);
  Tab_ICMS = Pagina(*this, PageControlImpostos, "Tab_ICMS", "ICMS");
  tbICMSST = Pagina(*this, PageControlImpostos, "tbICMSST", "ICMS ST");
  TabSheet1 = Pagina(*this, PageControlImpostos, "TabSheet1", "IPI");
  TabSheet2 = Pagina(*this, PageControlImpostos, "TabSheet2", "PIS/COFINS");
  TabSheet3 = Pagina(*this, PageControlImpostos, "TabSheet3", "Outros Impostos");
  TabDIFAL = Pagina(*this, PageControlImpostos, "TabDIFAL", "DIFAL");

  DBEdit25 = Campo(Tab_ICMS, "DBEdit25", "CODIGO_SITUACAO_TRIBUTARIA");
  DBEdit6 = Campo(Tab_ICMS, "DBEdit6", "ICMS");
  DBEdit10 = Campo(Tab_ICMS, "DBEdit10", "REDUCAO_BASE_ICMS");
  DBEditaliqdeson = Campo(Tab_ICMS, "DBEditaliqdeson", "ALIQUOTA_DESONERACAO");
  DBEditvldeson = Campo(Tab_ICMS, "DBEditvldeson", "VALOR_DESONERACAO");
  DBEdit4icmsdiferido = Campo(Tab_ICMS, "DBEdit4icmsdiferido", "ICMS_DIFERIDO");
  DBEdit51 = Campo(Tab_ICMS, "DBEdit51", "BASE_CALCULO_ICMS");
  DBEdit30 = Campo(Tab_ICMS, "DBEdit30", "VALOR_ICMS_NFE");
  chkLiberadaBaseICMS = Marca(Tab_ICMS, "chkLiberadaBaseICMS", "BASE_ICMS_MANUAL");
  Pn_TributacaoMonofasica = Add<TPanel>("Pn_TributacaoMonofasica", Tab_ICMS);
  Pn_TributacaoMonofasica->Visible = false;
  edtAliquotaP = Campo(tbICMSST, "edtAliquotaP", "ALIQUOTA_ICMS_ST");
  edtAliquotaR = Campo(tbICMSST, "edtAliquotaR", "REDUCAO_BASE_ICMS_ST");
  DBEdit1 = Campo(TabSheet1, "DBEdit1", "IPI");
  DBEdit13 = Campo(TabSheet1, "DBEdit13", "IPI_VALOR");
  DBEdit32 = Campo(TabSheet2, "DBEdit32", "ALIQUOTA_PERCENTUAL_PIS");
  DBEdit35 = Campo(TabSheet2, "DBEdit35", "ALIQUOTA_PERCENTUAL_COFINS");
  DBEdt_ValorPIS = Campo(TabSheet2, "DBEdt_ValorPIS", "VALOR_PIS_NFE");
  DBEdt_ValorCOFINS = Campo(TabSheet2, "DBEdt_ValorCOFINS", "VALOR_COFINS_NFE");
  chkLiberadaBasePIS = Marca(TabSheet2, "chkLiberadaBasePIS", "BASE_PIS_MANUAL");
  chkLiberadaBaseCofins = Marca(TabSheet2, "chkLiberadaBaseCofins", "BASE_COFINS_MANUAL");
}

void TF_Nota_Avulsa_Detalhe_Item::construirComplemento() {
  DBEdit46 = Campo(TabSheetComplemento, "DBEdit46", "CODIGO_NATUREZA_OPERACAO");
  pcImpostosComplemento = Add<TPageControl>("pcImpostosComplemento", TabSheetComplemento);
  tsICMS = Pagina(*this, pcImpostosComplemento, "tsICMS", "ICMS");
  tsICMS_ST = Pagina(*this, pcImpostosComplemento, "tsICMS_ST", "ICMS ST");
  tsIPI = Pagina(*this, pcImpostosComplemento, "tsIPI", "IPI");
  tsPIS = Pagina(*this, pcImpostosComplemento, "tsPIS", "PIS");
  tsCOFINS = Pagina(*this, pcImpostosComplemento, "tsCOFINS", "COFINS");
  tsOutros = Pagina(*this, pcImpostosComplemento, "tsOutros", "Outros");
  tsIVA = Pagina(*this, pcImpostosComplemento, "tsIVA", "IVA");
  TabSheetDifal = Pagina(*this, pcImpostosComplemento, "TabSheetDifal", "DIFAL");

  DBEdit47 = Campo(tsICMS, "DBEdit47", "CODIGO_SITUACAO_TRIBUTARIA");
  DBEdit21 = Campo(tsICMS, "DBEdit21", "ICMS");
  DBEdit19 = Campo(tsICMS, "DBEdit19", "BASE_CALCULO_ICMS");
  DBEdit20 = Campo(tsICMS, "DBEdit20", "VALOR_ICMS_NFE");
  edtAliquotaDesoneracao = Campo(tsICMS, "edtAliquotaDesoneracao", "ALIQUOTA_DESONERACAO");
  edtValorDesoneracao = Campo(tsICMS, "edtValorDesoneracao", "VALOR_DESONERACAO");
  DBEdit22 = Campo(tsICMS_ST, "DBEdit22", "BASE_CALCULO_ICMS_ST");
  DBEdit41 = Campo(tsICMS_ST, "DBEdit41", "ALIQUOTA_ICMS_ST");
  DBEdit42 = Campo(tsICMS_ST, "DBEdit42", "REDUCAO_BASE_ICMS_ST");
  DBEdit48 = Campo(tsIPI, "DBEdit48", "SITUACAO_TRIBUTARIA_IPI");
  DBEdit38 = Campo(tsIPI, "DBEdit38", "IPI");
  DBEdit37 = Campo(tsIPI, "DBEdit37", "BASE_CALCULO_IPI");
  DBEdit39 = Campo(tsIPI, "DBEdit39", "IPI_VALOR");
  DBEdit29 = Campo(tsPIS, "DBEdit29", "SITUACAO_TRIBUTARIA_PIS");
  DBEdit44 = Campo(tsPIS, "DBEdit44", "ALIQUOTA_PERCENTUAL_PIS");
  DBEdit31 = Campo(tsPIS, "DBEdit31", "BASE_CALCULO_PIS");
  DBEdit33 = Campo(tsPIS, "DBEdit33", "VALOR_PIS_NFE");
  DBEdit40 = Campo(tsCOFINS, "DBEdit40", "SITUACAO_TRIBUTARIA_COFINS");
  DBEdit45 = Campo(tsCOFINS, "DBEdit45", "ALIQUOTA_PERCENTUAL_COFINS");
  DBEdit34 = Campo(tsCOFINS, "DBEdit34", "BASE_CALCULO_COFINS");
  DBEdit36 = Campo(tsCOFINS, "DBEdit36", "VALOR_COFINS_NFE");
  chkLiberadaBaseICMS2 = Marca(tsICMS, "chkLiberadaBaseICMS2", "BASE_ICMS_MANUAL");
  chkLiberadaBasePIS2 = Marca(tsPIS, "chkLiberadaBasePIS2", "BASE_PIS_MANUAL");
  chkLiberadaBaseCofins2 = Marca(tsCOFINS, "chkLiberadaBaseCofins2", "BASE_COFINS_MANUAL");
  edtBaseCalculo = Campo(tsIVA, "edtBaseCalculo", "BASE_CALCULO_ICMS");
  edtValorImposto = Campo(tsIVA, "edtValorImposto", "VALOR_ICMS_NFE");
}

data::Query& TF_Nota_Avulsa_Detalhe_Item::item() const { return cabecalho_.Q_Item_Servico; }

double TF_Nota_Avulsa_Detalhe_Item::valor(const char* campo) const { return item().FieldByName(campo).AsFloat(); }

void TF_Nota_Avulsa_Detalhe_Item::grava(const char* campo, double novo) { item().FieldByName(campo).SetAsFloat(novo); }

bool TF_Nota_Avulsa_Detalhe_Item::Editando() const {
  const data::DataSetState estado = item().State();
  return estado == data::DataSetState::dsEdit || estado == data::DataSetState::dsInsert;
}

void TF_Nota_Avulsa_Detalhe_Item::LeCategoria() {
  data::Query& nota = lista_.Q_Nota_Saida;
  v_lancar_item_valor_total = 0;
  Q_Categoria.Close();
  Q_Categoria.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
  Q_Categoria.Open();
  if (Q_Categoria.IsEmpty()) return;
  const auto categoria = [&](const char* campo) { return Q_Categoria.FieldByName(campo).Value(); };

  v_nota_complementar = Inteiro(categoria("NOTA_COMPLEMENTO"));
  nota_servico_eletronica = Inteiro(categoria("NOTA_SERVICO_ELETRONICA"));
  v_lancar_item_valor_total = Inteiro(categoria("LANCAR_ITEM_VALOR_TOTAL")) != 0 ? 1 : 0;
  Abre(DBEdit3, v_lancar_item_valor_total == 0, clMenu);
  Abre(DBEdit16, v_lancar_item_valor_total == 1, clMenu);

  const bool layoutIVA = Inteiro(Q_ConfigKorva.FieldByName("CODIGO_PAIS_EMPRESA").Value()) == 5860;
  if (!layoutIVA) {
    tsImpostos->TabVisible = true;
    tsPatrimonio->TabVisible = true;
    TabSheetNFSE->TabVisible = true;
    TabSheetComplemento->TabVisible = false;
    for (TTabSheet* pagina : {tsICMS, tsICMS_ST, tsIPI, tsPIS, tsCOFINS, tsOutros}) pagina->TabVisible = true;
    tsIVA->TabVisible = false;

    if (Inteiro(categoria("CONTROLE_PATRIMONIAL")) == 1 && nota_servico_eletronica == 0) {
      v_controle_patrimonial = 1;
      tsPatrimonio->TabVisible = true;
      TabSheetNFSE->TabVisible = false;
      operacao_controle_patrimonial = categoria("OPERACAO_CONTROLE_PATRIMONIAL").AsString();
      // Write-off, transfer (both, from the first sub-page) or location.
      tsBaixa->TabVisible = operacao_controle_patrimonial == "B" || operacao_controle_patrimonial == "T";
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
      PageControl1->SetActivePageIndex(3);
    } else {
      TabSheetNFSE->TabVisible = false;
      tsImpostos->TabVisible = true;
      TabSheetComplemento->TabVisible = false;
      PageControl1->SetActivePageIndex(0);
    }
    if (v_nota_complementar == 1 && nota_servico_eletronica == 0) {
      tsImpostos->TabVisible = false;
      TabSheetNFSE->TabVisible = false;
      TabSheetComplemento->TabVisible = true;
    }
  } else {
    for (TTabSheet* pagina : {tsImpostos, TabSheetExport, tsPatrimonio, TabSheetNFSE}) pagina->TabVisible = false;
    TabSheetComplemento->TabVisible = true;
    PageControl1->SetActivePage(TabSheetComplemento);
    for (TTabSheet* pagina : {tsICMS, tsICMS_ST, tsIPI, tsPIS, tsCOFINS, tsOutros, TabSheetDifal})
      pagina->TabVisible = false;
    tsIVA->TabVisible = true;
    pcImpostosComplemento->SetActivePage(tsIVA);
  }
  v_operacao = categoria("OPERACAO").AsString();
}

void TF_Nota_Avulsa_Detalhe_Item::FormShow(TObject* Sender) {
  metodo_pis_cofins = ValorConfig("metodo_pis_cofins").AsString();
  v_base_cheia = 0;
  FirstTabField = DBEdit9;
  vicmsDiferidoGrupoICMS = 0;
  V_aliquota_ICMS = 0;
  Q_ConfigKorva.Close();
  Q_ConfigKorva.Open();
  V_PossuiResolucaoSefaz_33 = 0;
  V_SomaIpiBaseCalculoIcms = 0;

  TF_DetailGrid2::FormShow(Sender);
  MainTable = &item();

  LeCategoria();

  const bool servico = item().FieldByName("TIPO").AsString() == "S";
  Label15->Caption = servico ? "Serviço" : "Produto";
  DBEdit9->SetDataField(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO");

  for (TControl* calculado : std::initializer_list<TControl*>{DBEdit19, DBEdit20, DBEdit37, DBEdit39, DBEdit31,
                                                              DBEdit33, DBEdit34, DBEdit36, edtBaseCalculo,
                                                              edtValorImposto})
    Abre(calculado, false, clInactiveBorder);

  const std::string situacao = lista_.Q_Nota_Saida.FieldByName("SITUACAO").AsString();
  const bool aberta = situacao.empty() || situacao == "D";
  for (TDBCheckBox* manual : {chkLiberadaBaseICMS, chkLiberadaBasePIS, chkLiberadaBaseCofins, chkLiberadaBaseICMS2,
                              chkLiberadaBasePIS2, chkLiberadaBaseCofins2})
    manual->Enabled = aberta;

  for (TDBEdit* desconto : {txtPercentualDesconto, txtValorDesconto}) {
    desconto->Enabled = true;
    desconto->Color = clWhite;
  }
  AdrockDBRadioGroup1->Enabled = true;
  if (nota_servico_eletronica == 1) {
    if (Editando()) item().FieldByName("TIPO").SetAsString("S");
    AdrockDBRadioGroup1->Enabled = false;
  }
  Q_Entidade.Close();
  Q_Entidade.ParamByName("CODIGO_CLIENTE").SetValue(lista_.Q_Nota_Saida.FieldByName("CODIGO_CLIENTE").Value());
  Q_Entidade.Open();
  if (tsImpostos->TabVisible) PageControlImpostos->SetActivePageIndex(0);

  old_aliquota_desoneracao = valor("ALIQUOTA_DESONERACAO");
  old_reducao_base_icms = valor("REDUCAO_BASE_ICMS");
  V_PossuiResolucaoSefaz_33 = Inteiro(item().FieldByName("POSSUI_RESOLUCAO_ICMS_SEFAZ").Value());
}

void TF_Nota_Avulsa_Detalhe_Item::B_GravaClick(TObject* Sender) {
  if (DBEdit42->Enabled && TabSheetComplemento->TabVisible && valor("REDUCAO_BASE_ICMS_ST") <= 0) {
    MessageDlg("Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada.",
               mtInformation, {mbOK});
    Abort();
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Avulsa_Detalhe_Item::FormKeyPress(TObject* Sender, char& Key) {
  const bool memo = ActiveControl() != nullptr && dynamic_cast<TCustomMemo*>(ActiveControl()) != nullptr;
  if (Key == '\r' && memo) {
    Key = 0;
    return;
  }
  TF_DetailGrid2::FormKeyPress(Sender, Key);
}

}  // namespace korva::invoicing
