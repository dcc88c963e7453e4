// The XML import screen: construction of its controls, grids and data sets.
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

#include "platform/ui/form_classes.h"
#include "purchasing/xml_import/de_para_v3_grava.h"
#include "purchasing/xml_import/de_para_v3_queries.h"
#include "purchasing/xml_import/f_nota_entrada_detalhe_titulo_adiantamento_v3.h"

namespace korva::purchasing {

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
std::string EspecieImportacao;
bool ImportacaoSemTela = false;

namespace {

constexpr const char* kFormatoValor = "###,###,###,##0.00";

// The bands of the mapping grid, by index.
enum Banda { bItens, bMaterial, bCfop, bIcms, bIcmsSt, bIpi, bPisCofins };

TGridColumn* Coluna(TComponent& form, TGridView* grid, const std::string& field, const std::string& caption,
                    int band = 0, bool editavel = false, const std::string& formato = "") {
  TGridColumn* column = form.Add<TGridColumn>(grid->Name() + field, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->BandIndex = band;
  column->Editing = editavel;
  column->Properties.DisplayFormat = formato;
  return column;
}

data::Field& Campo(data::DataSet& dataSet, const std::string& name, data::FieldType type, int size = 0,
                   const std::string& formato = "") {
  data::Field& field = dataSet.AddField(name, type, size);
  field.DisplayFormat = formato;
  return field;
}

// The fields of the mapping grid and of its working copy (which lacks the two grid-only ones).
void CamposMapeamento(data::MemoryDataSet& dataSet, bool grade) {
  using namespace data;
  Campo(dataSet, "ProdutoDe", ftString, 20);
  Campo(dataSet, "ProdutoDescricao", ftString, 40);
  Campo(dataSet, "ProdutoQtde", ftFloat, 0, "#,###,##0.00");
  Campo(dataSet, "ProdutoUnitario", ftFloat, 0, kFormatoValor);
  Campo(dataSet, "ProdutoValor", ftFloat, 0, kFormatoValor);
  Campo(dataSet, "ProdutoValorLiquido", ftFloat, 0, kFormatoValor);
  Campo(dataSet, "UnidadeMedida", ftString, 20);
  Campo(dataSet, "ProdutoPara", ftString, 20);
  Campo(dataSet, "DescricaoProdutoPara", ftString, 60);
  if (grade) Campo(dataSet, "NotaRemessa", ftInteger);
  Campo(dataSet, "SequencialNotaSaida", ftInteger);
  Campo(dataSet, "UnidadeMaterial", ftString, 20);
  Campo(dataSet, "QtdeCxPc", ftInteger);
  Campo(dataSet, "QuantidadeCompra", ftFloat, 0, "#,0.000");
  Campo(dataSet, "FatorConversao", ftFloat);
  Campo(dataSet, "UnidadeEstoque", ftString, 20);
  Campo(dataSet, "QuantidadeConvertida", ftFloat, 0, "#,0.000");
  Campo(dataSet, "AplicacaoDireta", ftInteger);
  Campo(dataSet, "CodigoAlmoxarifado", ftFloat);
  if (grade) Campo(dataSet, "AgruparMaterial", ftString, 20);
  for (const char* name : {"CfopDe", "CfopPara", "IcmsDe", "IcmsPara"}) Campo(dataSet, name, ftString, 20);
  Campo(dataSet, "AliquotaIcms", ftFloat, 0, ",00.00");
  Campo(dataSet, "ReducaoIcms", ftFloat);
  for (const char* name : {"FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                           "VALOR_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
    Campo(dataSet, name, ftFloat);
  for (const char* name : {"IpiDe", "IpiPara"}) Campo(dataSet, name, ftString, 20);
  Campo(dataSet, "AliquotaIPI", ftFloat, 0, ",00.00");
  for (const char* name : {"CofinsDe", "CofinsPara"}) Campo(dataSet, name, ftString, 20);
  Campo(dataSet, "AliquotaPis", ftFloat, 0, ",00.0000");
  Campo(dataSet, "AliquotaCofins", ftFloat, 0, ",00.0000");
  for (const char* name : {"BaseCalculoIcms", "ValorIcms", "BaseCalculoIcmsST", "AliquotaIcmsST", "ValorIcmsST",
                           "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS", "ValorPIS", "BaseCalculoCofins",
                           "ValorCofins", "DescontoItem", "ValorFrete", "DespesasAcessorias"})
    Campo(dataSet, name, ftFloat);
  Campo(dataSet, "PctReducaoAliq", ftInteger);
  Campo(dataSet, "id_item", ftInteger);
  for (const char* name : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"})
    Campo(dataSet, name, ftFloat);
}

void CamposDistribuicao(data::MemoryDataSet& dataSet) {
  using namespace data;
  Campo(dataSet, "CodigoContaContabil", ftFloat);
  Campo(dataSet, "ContaContabil", ftString, 100);
  Campo(dataSet, "CodigoObjetoCusto", ftString, 20);
  Campo(dataSet, "ObjetoCusto", ftString, 100);
  Campo(dataSet, "Valor", ftFloat, 0, kFormatoValor);
  Campo(dataSet, "ProdutoPara", ftString, 20);
  Campo(dataSet, "CodigoAlmoxarifado", ftFloat);
  Campo(dataSet, "id_item", ftInteger);
}

}  // namespace

KORVA_REGISTER_FORM(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo);

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Importação de XML CTe 3.00 e NFe 4.00";
  WindowState = wsMaximized;
  BorderStyle = bsSizeable;

  // The base's translator gives the tool-bar buttons their captions; these are the screen's.
  siLang_F_DetailGrid5.AddCaption("B_Grava", {"&Importar", "&Importar", "&Importar"});
  siLang_F_DetailGrid5.AddCaption("B_Novo", {"&Imprimir Divergencias", "&Imprimir Divergencias",
                                              "&Imprimir Divergencias"});
  B_Grava->Caption = "&Importar";
  B_Novo->Caption = "&Imprimir Divergencias";
  B_Novo->Visible = false;

  XMLDocument1 = Add<TXMLDocument>("XMLDocument1");
  construirDados();
  LigaEventosGrade();
  LigaEventosDistribuicao();
  construirCabecalho();
  construirPaineisCategoria();
  construirGrade();
  construirVinculos();
  construirRodape();
  LigaPesquisasGrade();
  LigaValidacoesGrade();
  construirMapeamento();
  AnexaGravacaoImportacaoV3(*this);
  AnexaSelecaoAdiantamentosV3(*this);
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() {
  if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo == this) F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::construirCabecalho() {
  pnlCabecalho = Add<TPanel>("pnlCabecalho");
  Add<TLabel>("lblNotaEntrada", pnlCabecalho)->Caption = "Nota Entrada";
  L_NotaEntrada = Add<TLabel>("L_NotaEntrada", pnlCabecalho);
  Add<TLabel>("lblRemetente", pnlCabecalho)->Caption = "Remetente";
  L_Remetente = Add<TLabel>("L_Remetente", pnlCabecalho);
  Add<TLabel>("lblValor", pnlCabecalho)->Caption = "Valor";
  L_Valor = Add<TLabel>("L_Valor", pnlCabecalho);

  Add<TLabel>("lblDataEntrada", pnlCabecalho)->Caption = "Data Entrada";
  edt_Data = Add<TDateEdit>("edt_Data", pnlCabecalho);
  edt_Data->TabStop = true;
  edt_Data->OnChange = [this](TObject* sender) { edt_DataChange(sender); };
  Add<TLabel>("lblDataEmissao", pnlCabecalho)->Caption = "Data Emissão";
  edt_DataEmi = Add<TDateEdit>("edt_DataEmi", pnlCabecalho);
  edt_DataEmi->TabStop = true;

  Add<TLabel>("lblCategoriaEntrada", pnlCabecalho)->Caption = "Categoria de Entrada";
  edt_CategoriaEntrada = Add<TEdit>("edt_CategoriaEntrada", pnlCabecalho);
  edt_CategoriaEntrada->TabStop = true;
  edt_CategoriaEntrada->OnExit = [this](TObject* sender) { edt_CategoriaEntradaExit(sender); };
  edt_CategoriaEntrada->OnChange = [this](TObject* sender) { edt_CategoriaEntradaChange(sender); };
  edt_CategoriaEntrada->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    edt_CategoriaEntradaKeyDown(sender, key, shift);
  };
  b_Pesquisa = Add<TSpeedButton>("b_Pesquisa", pnlCabecalho);
  b_Pesquisa->OnClick = [this](TObject* sender) { b_PesquisaClick(sender); };
  lblCategoria = Add<TLabel>("lblCategoria", pnlCabecalho);
  lbPreenchimento = Add<TLabel>("lbPreenchimento", pnlCabecalho);
  lbPreenchimento->Caption = "* Preencher a Data de Entrada e Categoria para os ítens serem exibidos";
  lbPreenchimento->Visible = false;

  btnPreview = Add<TButton>("btnPreview", pnlCabecalho);
  btnPreview->Caption = "&DANFE";
  btnPreview->OnClick = [this](TObject* sender) { btnPreviewClick(sender); };
  btnVisualizaRegrasImpostos = Add<TSpeedButton>("btnVisualizaRegrasImpostos", pnlCabecalho);
  btnVisualizaRegrasImpostos->Hint = "Visualizar Regras de Impostos";
  btnVisualizaRegrasImpostos->ShowHint = true;
  btnVisualizaRegrasImpostos->Visible = false;
  btnVisualizaRegrasImpostos->OnClick = [this](TObject* sender) { btnVisualizaRegrasImpostosClick(sender); };
  FirstTabField = edt_Data;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::construirPaineisCategoria() {
  pnlDireita = Add<TPanel>("pnlDireita");
  auto grupo = [this](const std::string& name, const std::string& caption) {
    TGroupBox* box = Add<TGroupBox>(name, pnlDireita);
    box->Caption = caption;
    box->Visible = false;
    return box;
  };
  gbBoletimOcorrencia = grupo("gbBoletimOcorrencia", "Boletim Ocorrência");
  GRB_RegraFinanceira = grupo("GRB_RegraFinanceira", "Regra Financeira");
  cxDB_RegraFinanceira = Add<TRadioGroup>("cxDB_RegraFinanceira", GRB_RegraFinanceira);
  cxDB_RegraFinanceira->Items.Add("Reembolso");
  cxDB_RegraFinanceira->Items.Add("Compensação");
  gbOrdemCompra = grupo("gbOrdemCompra", "Ordem Compra");
  Memo_OrdemCompra = Add<TMemo>("Memo_OrdemCompra", gbOrdemCompra);
  Memo_OrdemCompra->Visible = false;
  Memo_OrdemCompra->Enabled = false;
  gbOrdemCompraAnimais = grupo("gbOrdemCompraAnimais", "Ordem Compra Animais");
  gbContratoDespesas = grupo("gbContratoDespesas", "Contrato Despesas");
  edtContrato = Add<TEdit>("edtContrato", gbContratoDespesas);
  txtContrato = Add<TLabel>("txtContrato", gbContratoDespesas);
  edtParcela = Add<TEdit>("edtParcela", gbContratoDespesas);
  edtParcela->OnExit = [this](TObject* sender) { edtParcelaExit(sender); };
  edtParcela->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) { edtParcelaKeyDown(sender, key, shift); };
  btnParcela = Add<TSpeedButton>("btnParcela", gbContratoDespesas);
  btnParcela->OnClick = [this](TObject* sender) { btnParcelaClick(sender); };
  edtDataVencimento = Add<TDateEdit>("edtDataVencimento", gbContratoDespesas);
  edtDataVencimento->OnExit = [this](TObject* sender) { edtDataVencimentoExit(sender); };
  txtValor = Add<TLabel>("txtValor", gbContratoDespesas);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::construirGrade() {
  TGridView* grid = cxGridDBBandedTableView1 = Add<TGridView>("cxGridDBBandedTableView1");
  grid->SetDataSource(&DS_MemoryData);
  grid->Height = 262;
  grid->ShowFooter = true;
  for (const char* band : {"Itens", "Material", "CFOP", "ICMS", "ICMS ST", "IPI", "PIS/COFINS"}) grid->AddBand(band);

  Coluna(*this, grid, "ProdutoDe", "Código", bItens);
  Coluna(*this, grid, "ProdutoDescricao", "Descrição", bItens);
  Coluna(*this, grid, "ProdutoQtde", "Qtde", bItens, false, "#,###,##0.00");
  Coluna(*this, grid, "ProdutoUnitario", "Unitário", bItens, false, kFormatoValor);
  Coluna(*this, grid, "ProdutoValor", "Valor Bruto", bItens, false, kFormatoValor);
  TGridColumn* liquido = Coluna(*this, grid, "ProdutoValorLiquido", "Valor Líquido", bItens, false, kFormatoValor);
  liquido->FooterKind = skSum;
  liquido->FooterFormat = kFormatoValor;
  Coluna(*this, grid, "UnidadeMedida", "Und", bItens, true);

  Coluna(*this, grid, "ProdutoPara", "Código", bMaterial, true);
  Coluna(*this, grid, "DescricaoProdutoPara", "Descrição", bMaterial);
  Coluna(*this, grid, "NotaRemessa", "Nota Remessa", bMaterial, true)->Visible = false;
  Coluna(*this, grid, "UnidadeMaterial", "Und", bMaterial, true);
  Coluna(*this, grid, "QtdeCxPc", "Qtde Cx/Pç", bMaterial, true)->Visible = false;
  Coluna(*this, grid, "QuantidadeCompra", "Qtde Compra", bMaterial, false, "#,0.000");
  Coluna(*this, grid, "FatorConversao", "Fator", bMaterial, true);
  Coluna(*this, grid, "UnidadeEstoque", "Und Estoque", bMaterial);
  Coluna(*this, grid, "QuantidadeConvertida", "Qtde Estoque", bMaterial, false, "#,0.000");
  Coluna(*this, grid, "AplicacaoDireta", "Ap.D", bMaterial);
  Coluna(*this, grid, "CodigoAlmoxarifado", "Almox", bMaterial, true);
  TGridColumn* agrupar = Coluna(*this, grid, "AgruparMaterial", "Agrupar Qtde*", bMaterial, true);
  agrupar->Properties.Kind = TGridColumnKind::CheckBox;
  agrupar->Properties.ValueChecked = Variant("1");
  agrupar->Properties.ValueUnchecked = Variant("0");

  Coluna(*this, grid, "CfopDe", "DE", bCfop, true);
  Coluna(*this, grid, "CfopPara", "PARA", bCfop, true);
  Coluna(*this, grid, "IcmsDe", "DE", bIcms, true);
  Coluna(*this, grid, "IcmsPara", "PARA", bIcms, true);
  Coluna(*this, grid, "AliquotaIcms", "Alíq.", bIcms, true, ",00.00");
  Coluna(*this, grid, "ReducaoIcms", "% Redução", bIcms, true);

  TGridColumn* formato = Coluna(*this, grid, "FORMATO_ICMS_ST_RETIDO", "Formato", bIcmsSt, true);
  formato->Properties.Kind = TGridColumnKind::ImageCombo;
  formato->Properties.Items = {{Variant(1), "ICMS Retido por ST"},
                               {Variant(2), "ICMS/ST Apurado no Momento da Entrada no Estabelecimento"}};
  Coluna(*this, grid, "BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo", bIcmsSt, true);
  Coluna(*this, grid, "ALIQUOTA_ICMS_ST_RETIDO", "Alíq.", bIcmsSt, true);
  Coluna(*this, grid, "VALOR_ICMS_ST_RETIDO", "Valor", bIcmsSt, true);
  Coluna(*this, grid, "ALIQUOTA_RED_ICMS_ST_RETIDO", "Alíq Red.", bIcmsSt, true);

  Coluna(*this, grid, "IpiDe", "DE", bIpi, true);
  Coluna(*this, grid, "IpiPara", "PARA", bIpi, true);
  Coluna(*this, grid, "AliquotaIPI", "Alíq.", bIpi, true, ",00.00");

  Coluna(*this, grid, "CofinsDe", "DE", bPisCofins, true);
  Coluna(*this, grid, "CofinsPara", "PARA", bPisCofins, true);
  Coluna(*this, grid, "AliquotaPis", "Alíq.PIS", bPisCofins, true, ",00.0000");
  Coluna(*this, grid, "AliquotaCofins", "Alíq.COF", bPisCofins, true, ",00.0000");

  Add<TLabel>("lblAgruparMaterial")->Caption = "*Agrupar Qtde: Não somar a quantidade ao fazer a importação";
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::construirRodape() {
  gbTitulos = Add<TGroupBox>("gbTitulos");
  gbTitulos->Caption = "Títulos a Pagar";
  TGridView* titulos = cxGrid2DBTableView1 = Add<TGridView>("cxGrid2DBTableView1", gbTitulos);
  titulos->SetDataSource(&Ds_Titulos);
  titulos->ShowFooter = true;
  Coluna(*this, titulos, "Fornecedor", "Fornecedor", 0, true);
  Coluna(*this, titulos, "RazaoSocial", "Razão Social");
  Coluna(*this, titulos, "DataVencimento", "Data Vencimento", 0, true);
  TGridColumn* valor = Coluna(*this, titulos, "Valor", "Valor", 0, true, kFormatoValor);
  valor->FooterKind = skSum;
  valor->FooterFormat = kFormatoValor;
  Coluna(*this, titulos, "AdiantamentoDescricao", "Observação");
  for (const char* oculta : {"Aprovado", "SequencialTitulo", "Adiantamento"})
    Coluna(*this, titulos, oculta, oculta)->Visible = false;
  titulos->OnCustomDrawCell = [](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    cxGrid2DBTableView1CustomDrawCell(sender, cell, style);
  };
  titulos->OnEditing = [](TGridView* sender, TGridColumn*, bool& allow) { cxGrid2DBTableView1Editing(sender, allow); };
  pnlBotoesTitulo = Add<TPanel>("pnlBotoesTitulo", gbTitulos);
  pnlBotoesTitulo->Visible = false;
  sbInserirTitulo = Add<TSpeedButton>("sbInserirTitulo", pnlBotoesTitulo);
  sbInserirTitulo->Caption = "Inclui Titulo";
  sbInserirTitulo->OnClick = [this](TObject* sender) { sbInserirTituloClick(sender); };
  sbExcluirTitulo = Add<TSpeedButton>("sbExcluirTitulo", pnlBotoesTitulo);
  sbExcluirTitulo->Caption = "Exclui Titulo";
  sbExcluirTitulo->OnClick = [this](TObject* sender) { sbExcluirTituloClick(sender); };
  // The base's child-grid menu is the titles grid's: its entries press the two buttons.
  Adiciona1->OnClick = [this](TObject*) { sbInserirTitulo->Click(); };
  Exclui1->OnClick = [this](TObject*) { sbExcluirTitulo->Click(); };
  Modifica1->Visible = false;
  titulos->PopupMenu = PopupMenu2;

  grpDocReferenciados = Add<TGroupBox>("grpDocReferenciados");
  grpDocReferenciados->Caption = "Documentos Referenciados";
  TGridView* documentos = cxGridDBTableView1 = Add<TGridView>("cxGridDBTableView1", grpDocReferenciados);
  documentos->SetDataSource(&DS_DocRelacionados);
  documentos->Editable = false;
  Coluna(*this, documentos, "Mod", "Modelo");
  Coluna(*this, documentos, "Nota", "Nota");
  Coluna(*this, documentos, "DataEmissao", "Data Emissão");
  Coluna(*this, documentos, "especie", "Espécie");
  Coluna(*this, documentos, "serie", "Série");
  Coluna(*this, documentos, "chaveacesso", "Chave Acesso");
  Coluna(*this, documentos, "NotaEntradaNaoEncontrada", "NotaEntradaNaoEncontrada")->Visible = false;
  documentos->OnCustomDrawCell = [this](TGridView* sender, const TGridCell& cell, TCellStyle& style) {
    cxGridDBTableView1CustomDrawCell(sender, cell, style);
  };
  pnlDocRefNaoEncontrado = Add<TPanel>("pnlDocRefNaoEncontrado", grpDocReferenciados);
  pnlDocRefNaoEncontrado->Caption =
      "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada";

  GBDistribuicao = Add<TGroupBox>("GBDistribuicao");
  GBDistribuicao->Caption = "Distribuição Financeira";
  TGridView* distribuicao = cxGridDBDistribuicaoFinanceira = Add<TGridView>("cxGridDBDistribuicaoFinanceira", GBDistribuicao);
  distribuicao->SetDataSource(&DS_DistribuicaoCusto);
  Coluna(*this, distribuicao, "CodigoContaContabil", "Código", 0, true)->Properties.OnButtonClick =
      [this](TObject* sender, int botao) { cxGrid5DBCodigoContaContabilPropertiesButtonClick(sender, botao); };
  Coluna(*this, distribuicao, "ContaContabil", "Conta Contábil");
  Coluna(*this, distribuicao, "CodigoObjetoCusto", "Código", 0, true)->Properties.OnButtonClick =
      [this](TObject* sender, int botao) { cxGrid5DBCodObjetoCustoPropertiesButtonClick(sender, botao); };
  Coluna(*this, distribuicao, "ObjetoCusto", "Objeto Custo");
  TGridColumn* valorDistribuido = Coluna(*this, distribuicao, "Valor", "Valor", 0, true);
  valorDistribuido->FooterKind = skSum;
  valorDistribuido->FooterFormat = kFormatoValor;
  distribuicao->OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
    cxGridDBDistribuicaoFinanceiraKeyDown(sender, key, shift);
  };
  BIncluirDistribuicao = Add<TSpeedButton>("BIncluirDistribuicao", GBDistribuicao);
  BIncluirDistribuicao->Caption = "Inclui Distribuição Financeira";
  BIncluirDistribuicao->OnClick = [this](TObject* sender) { BIncluirDistribuicaoClick(sender); };
  BExcluirDistribuicao = Add<TSpeedButton>("BExcluirDistribuicao", GBDistribuicao);
  BExcluirDistribuicao->Caption = "Exclui Distribuição Financeira";
  BExcluirDistribuicao->OnClick = [this](TObject* sender) { BExcluirDistribuicaoClick(sender); };

  pnlGerandoNota = Add<TPanel>("pnlGerandoNota");
  pnlGerandoNota->Caption = "Aguarde, criando nota!";
  pnlGerandoNota->Visible = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::construirDados() {
  using namespace data;
  RxMemoryData.Name = "RxMemoryData";
  CamposMapeamento(RxMemoryData, true);
  RxMemoryData.OnNewRecord = [this](DataSet& dataSet) { RxMemoryDataNewRecord(dataSet); };
  DS_MemoryData.SetDataSet(&RxMemoryData);
  RxMemoryDataAux.Name = "RxMemoryDataAux";
  CamposMapeamento(RxMemoryDataAux, false);

  RxMTitulos.Name = "RxMTitulos";
  Campo(RxMTitulos, "Fornecedor", ftFloat);
  Campo(RxMTitulos, "RazaoSocial", ftString, 100);
  Campo(RxMTitulos, "NumeroDuplicata", ftString, 7);
  Campo(RxMTitulos, "Valor", ftFloat, 0, kFormatoValor);
  Campo(RxMTitulos, "Sequencial", ftInteger);
  Campo(RxMTitulos, "DataVencimento", ftDate);
  Campo(RxMTitulos, "Aprovado", ftInteger);
  Campo(RxMTitulos, "Adiantamento", ftInteger);
  Campo(RxMTitulos, "SequencialTitulo", ftFloat);
  RxMTitulos.AddField("AdiantamentoDescricao", ftString, 40, fkCalculated);
  RxMTitulos.OnNewRecord = [this](DataSet& dataSet) { RxMTitulosNewRecord(dataSet); };
  RxMTitulos.OnCalcFields = [this](DataSet& dataSet) { RxMTitulosCalcFields(dataSet); };
  RxMTitulos.FieldByName("Fornecedor").OnChange = [this](Field& campo) { RxMTitulosFornecedorChange(campo); };
  Ds_Titulos.SetDataSet(&RxMTitulos);

  RxMemoryDocRelacionados.Name = "RxMemoryDocRelacionados";
  Campo(RxMemoryDocRelacionados, "Nota", ftFloat);
  Campo(RxMemoryDocRelacionados, "DataEmissao", ftString, 20);
  Campo(RxMemoryDocRelacionados, "especie", ftString, 20);
  Campo(RxMemoryDocRelacionados, "serie", ftString, 20);
  Campo(RxMemoryDocRelacionados, "chaveacesso", ftString, 60);
  Campo(RxMemoryDocRelacionados, "Mod", ftString, 20);
  Campo(RxMemoryDocRelacionados, "Valor", ftString, 20);
  Campo(RxMemoryDocRelacionados, "NotaEntradaNaoEncontrada", ftInteger);
  Campo(RxMemoryDocRelacionados, "sequencial_nota_enbtrada", ftFloat);
  DS_DocRelacionados.SetDataSet(&RxMemoryDocRelacionados);

  RxMDistribuicaoCusto.Name = "RxMDistribuicaoCusto";
  CamposDistribuicao(RxMDistribuicaoCusto);
  DS_DistribuicaoCusto.SetDataSet(&RxMDistribuicaoCusto);
  RxMDistribuicaoCustoAux.Name = "RxMDistribuicaoCustoAux";
  CamposDistribuicao(RxMDistribuicaoCustoAux);

  RxMemoryOrdemCompra.Name = "RxMemoryOrdemCompra";
  Campo(RxMemoryOrdemCompra, "NUMERO_ORDEM_COMPRA", ftString, 15);
  Campo(RxMemoryOrdemCompra, "ANO_ORDEM_COMPRA", ftFloat);
  Campo(RxMemoryOrdemCompra, "CODIGO_EMPENHO", ftFloat);
  Campo(RxMemoryOrdemCompra, "PRAZO_PAGAMENTO", ftString, 40);

  RxMemoryBO.Name = "RxMemoryBO";
  Campo(RxMemoryBO, "ID_BOLETIM_OCORRENCIA_DEV", ftFloat);
  Campo(RxMemoryBO, "DATA", ftDateTime);
  Campo(RxMemoryBO, "SEQUENCIAL_PEDIDO", ftFloat);
  Campo(RxMemoryBO, "DESC_RECEPCAO_FISICA", ftString, 3);
  Campo(RxMemoryBO, "NF", ftFloat);
  Campo(RxMemoryBO, "TIPO_DEVOLUCAO", ftString, 8);

  RxMemoryOcAnimais.Name = "RxMemoryOcAnimais";
  Campo(RxMemoryOcAnimais, "ID_NOTA_ENTRADA_ORD_COMP_GADO", ftFloat);
  Campo(RxMemoryOcAnimais, "SEQUENCIAL_NOTA_ENTRADA", ftFloat);
  Campo(RxMemoryOcAnimais, "ID_ORDEM_COMPRA_GADO", ftFloat);
  Campo(RxMemoryOcAnimais, "PECUARISTA", ftString, 100);
  Campo(RxMemoryOcAnimais, "PROPRIEDADE", ftString, 40);
  Campo(RxMemoryOcAnimais, "VALOR_TOTAL", ftFloat);

  q_CategoriaEntrada.Name = "q_CategoriaEntrada";
  q_CategoriaEntrada.SQL.SetText(kSqlCategoriaEntrada);
  Q_SituacaoTributaria.Name = "Q_SituacaoTributaria";
  Q_SituacaoTributaria.SQL.SetText(kSqlSituacaoTributaria);
  Q_FormatoST.Name = "Q_FormatoST";
  Q_FormatoST.SQL.SetText(kSqlFormatoST);
  Q_ParametrosMateriais.Name = "Q_ParametrosMateriais";
  Q_ParametrosMateriais.SQL.SetText(kSqlParametrosMateriais);
  Q_Entidade.Name = "Q_Entidade";
  Q_Titulo_Adiantamento.Name = "Q_Titulo_Adiantamento";
  Q_Titulo_Adiantamento.SQL.SetText(kSqlTituloAdiantamento);
  Q_Titulo_Adiantamento.AfterOpen = [](DataSet& dataSet) {
    for (const char* name : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
      if (Field* field = dataSet.FindField(name)) field->DisplayFormat = ",0.00";
  };
  Q_VerificaTransportadora.Name = "Q_VerificaTransportadora";
  Q_VerificaTransportadora.SQL.SetText(kSqlVerificaTransportadora);
  Q_BuscaNotaEntrada.Name = "Q_BuscaNotaEntrada";
  Q_BuscaNotaEntrada.SQL.SetText(kSqlBuscaNotaEntrada);
}

}  // namespace korva::purchasing
