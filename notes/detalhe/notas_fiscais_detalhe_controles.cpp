// The issued-notes detail: its controls, placed by page and area, and their handlers.
#include "frame/forms/toolbar_strip.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "platform/ui/dispatch.h"

namespace korva::notes {

namespace {

using Form = TF_NotasFiscaisDetalhe;

// Each edit starts as Libera would leave it, window-coloured and open; locking comes later through
// desabilitaCampos. Controls that must not be typed in are made with Texto instead.
TDBEdit* Campo(Form& form, TWinControl* parent, const std::string& name, data::DataSource* source,
               const std::string& field) {
  TDBEdit* edit = form.Add<TDBEdit>(name, parent);
  edit->SetDataSource(source);
  edit->SetDataField(field);
  edit->TabStop = true;
  edit->Color = clWindow;
  return edit;
}

// Hands back the edit it was given, so it can wrap a Campo call inside one assignment. It changes
// how typed letters are taken, not a value already stored.
TDBEdit* Maiusculo(TDBEdit* edit) {
  edit->CharCase = ecUpperCase;
  return edit;
}

// A TDBText just displays, so it gets no tab stop and no colour, and neither habilitaCampos nor
// desabilitaCampos lists one.
TDBText* Texto(Form& form, TWinControl* parent, const std::string& name, data::DataSource* source,
               const std::string& field) {
  TDBText* text = form.Add<TDBText>(name, parent);
  text->SetDataSource(source);
  text->SetDataField(field);
  return text;
}

// Sets the binding alone; colour and tab stop stay at the control's defaults until Libera colours
// the memo.
TDBMemo* Memo(Form& form, TWinControl* parent, const std::string& name, data::DataSource* source,
              const std::string& field) {
  TDBMemo* memo = form.Add<TDBMemo>(name, parent);
  memo->SetDataSource(source);
  memo->SetDataField(field);
  return memo;
}

// Most callers drop the result; a member keeps it where the caption has alternatives, as with
// LabelParceiro and LabelFrete.
TLabel* Rotulo(Form& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  TLabel* label = form.Add<TLabel>(name, parent);
  label->Caption = caption;
  return label;
}

// An ampersand in the caption marks the access key, as in the VCL: "&Tributação de Impostos"
// answers to T.
TGroupBox* Grupo(Form& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  TGroupBox* group = form.Add<TGroupBox>(name, parent);
  group->Caption = caption;
  return group;
}

// The page control is the sheet's parent and must exist already.
TTabSheet* Aba(Form& form, TPageControl* pages, const std::string& name, const std::string& caption) {
  TTabSheet* sheet = form.Add<TTabSheet>(name, pages);
  sheet->Caption = caption;
  return sheet;
}

// Read-only unless the caller reopens it, as construirValores does for the discounts; elsewhere
// the rows are changed through buttons.
TDBGrid* Grade(Form& form, TWinControl* parent, const std::string& name, data::DataSource* source) {
  TDBGrid* grid = form.Add<TDBGrid>(name, parent);
  grid->SetDataSource(source);
  grid->ReadOnly = true;
  return grid;
}

// Being a speed button it does not take the focus when clicked, which is why the search handlers
// move the focus to their edit themselves.
TSpeedButton* Botao(Form& form, TWinControl* parent, const std::string& name, const std::string& caption) {
  TSpeedButton* button = form.Add<TSpeedButton>(name, parent);
  button->Caption = caption;
  return button;
}

// Holds bare pointers, which is enough because the column tables are written with string literals,
// and those live as long as the program.
struct Coluna {
  const char* campo;
  const char* titulo;
};

// Columns are appended in list order, so the first entry becomes column 0; construirValores counts
// on this when it locks the type column by index.
void Colunas(TDBGrid* grid, std::initializer_list<Coluna> colunas) {
  for (const Coluna& coluna : colunas) grid->AddColumn(coluna.campo, coluna.titulo);
}

// F3 (virtual key 114) in a code edit presses its search button.
void F3Pesquisa(TDBEdit* edit, TSpeedButton* botao) {
  // The button's pointer is copied into the handler when this is called, so the button must have
  // been created by then. The assignment also replaces any OnKeyDown the edit already had.
  edit->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
    // F3 gets no further than the mouse would: a hidden or disabled button ignores it.
    if (key == VK_F3 && botao->Visible && botao->Enabled) ClickHandler(botao);
  };
}

// A menu entry or a double click does what its button does, and nothing while the button is
// disabled (a company that uses NF-e, a note without items, a read-only opening).
void Pressiona(TSpeedButton* botao) {
  // Tests Enabled alone, not Visible as F3Pesquisa does; where pages can be hidden, the caller
  // checks the page first.
  if (botao->Enabled) ClickHandler(botao);
}

}  // namespace

// Must run before the other construir methods: it creates PageControl1, which construirPaginas and
// construirItens hand to Aba. construirValores then needs TabValores from construirPaginas.
void TF_NotasFiscaisDetalhe::construirCabecalho() {
  data::DataSource* nota = &DS_Nota();
  PageControl1 = Add<TPageControl>("PageControl1");
  PageControl1->Align = alClient;
  TabCorpoNota = Aba(*this, PageControl1, "TabCorpoNota", "Corpo da Nota");
  TWinControl* corpo = TabCorpoNota;

  // Identity row: shown, never edited here.
  Rotulo(*this, corpo, "LabelNotaSaida", "Nota");
  DBEditNotaSaida = Campo(*this, corpo, "DBEditNotaSaida", nota, "NOTA_SAIDA");
  Rotulo(*this, corpo, "LabelEspecie", "Espécie");
  DBEditEspecie = Campo(*this, corpo, "DBEditEspecie", nota, "ESPECIE");
  Rotulo(*this, corpo, "LabelSerie", "Série");
  DBEditSerie = Campo(*this, corpo, "DBEditSerie", nota, "SERIE");
  LabelParceiro = Rotulo(*this, corpo, "LabelParceiro", "Cliente");
  // The two wordings this label can take; the first is the one it starts with.
  LabelParceiro->OtherCaptions = {"Cliente", "Fornecedor"};
  DBEditParceiro = Campo(*this, corpo, "DBEditParceiro", nota, "CODIGO_CLIENTE");
  DBTextParceiro = Texto(*this, corpo, "DBTextParceiro", nota, "RAZAO_SOCIAL_CLIENTE");
  Rotulo(*this, corpo, "LabelEmpresa", "Empresa");
  DBEditEmpresa = Campo(*this, corpo, "DBEditEmpresa", nota, "CODIGO_EMPRESA");
  DBTextEmpresa = Texto(*this, corpo, "DBTextEmpresa", nota, "RAZAO_SOCIAL");
  Rotulo(*this, corpo, "LabelUF", "UF");
  DBEditUF = Campo(*this, corpo, "DBEditUF", nota, "UF");
  DBTextUF = Texto(*this, corpo, "DBTextUF", nota, "DESCRICAO_UF");
  Rotulo(*this, corpo, "LabelSituacao", "Situação");
  DBTextSituacao = Texto(*this, corpo, "DBTextSituacao", nota, "DESC_SITUACAO");

  // Label, edit and text have the panel as their parent, so hiding the panel hides the whole group
  // at once.
  pnlPropriedadeRural = Add<TPanel>("pnlPropriedadeRural", corpo);
  Rotulo(*this, pnlPropriedadeRural, "LabelPropriedadeRural", "Propriedade Rural");
  DBEditPropriedadeRural = Campo(*this, pnlPropriedadeRural, "DBEditPropriedadeRural", nota, "ID_PROPRIEDADE_RURAL");
  DBTextPropriedadeRural = Texto(*this, pnlPropriedadeRural, "DBTextPropriedadeRural", nota, "DESCRICAO");

  Rotulo(*this, corpo, "LabelCategoria", "Categoria");
  DBEditCategoria = Campo(*this, corpo, "DBEditCategoria", nota, "SEQUENCIAL_CATEGORIA_PEDIDO");
  b_Categoria = Botao(*this, corpo, "b_Categoria", "...");
  // Shows a field that DBEditCategoriaExit rewrites from the code, so it follows the category
  // without being typed.
  DBTextCategoria = Texto(*this, corpo, "DBTextCategoria", nota, "DESCRICAO_CATEGORIA");
  Rotulo(*this, corpo, "LabelChaveAcesso", "Chave de Acesso NF-e");
  DBEditChaveAcesso = Campo(*this, corpo, "DBEditChaveAcesso", nota, "CHAVE_ACESSO_NFE");

  // validaCategoria shows this panel or the coupon panel, or neither, but not both. Controls
  // placed here inherit that visibility, so a new one that belongs to the referenced note should
  // get this parent and not corpo.
  pnlNotaReferenciada = Add<TPanel>("pnlNotaReferenciada", corpo);
  Rotulo(*this, pnlNotaReferenciada, "LabelNotaReferenciada", "Nota Referenciada");
  DBEditEspecieReferenciada =
      Campo(*this, pnlNotaReferenciada, "DBEditEspecieReferenciada", nota, "ESPECIE_REFERENCIADA");
  DBEditSerieReferenciada = Campo(*this, pnlNotaReferenciada, "DBEditSerieReferenciada", nota, "SERIE_REFERENCIADA");
  // Leaving this edit starts the lookup, which also needs the species and the series from the two
  // edits before it.
  DBEditNumeroReferenciada =
      Campo(*this, pnlNotaReferenciada, "DBEditNumeroReferenciada", nota, "NUMERO_NOTA_REFERENCIADA");
  // Filled by PreencheNotaReferenciada together with the id of the note, and emptied with it when
  // the number is blanked.
  DBTextDataReferenciada = Texto(*this, pnlNotaReferenciada, "DBTextDataReferenciada", nota, "DATA_EMISSAO_REFERENCIADA");
  b_NotaReferenciada = Botao(*this, pnlNotaReferenciada, "b_NotaReferenciada", "...");

  // While the category does not ask for a coupon the panel is hidden and LimpaCupomFiscal empties
  // the fields bound here. A new coupon field has to be added to that method's list too, or its
  // value stays on the note unseen.
  pnlCupomFiscal = Add<TPanel>("pnlCupomFiscal", corpo);
  Rotulo(*this, pnlCupomFiscal, "LabelPdv", "Equipamento ECF");
  // The clerk works with CODIGO_PDV; the key SEQUENCIAL_PDV has no control here and is set by
  // DBEditPdvExit from the company and this code.
  DBEditPdv = Campo(*this, pnlCupomFiscal, "DBEditPdv", nota, "CODIGO_PDV");
  b_Pdv = Botao(*this, pnlCupomFiscal, "b_Pdv", "...");
  DBTextPdv = Texto(*this, pnlCupomFiscal, "DBTextPdv", nota, "NOME_PDV");
  Rotulo(*this, pnlCupomFiscal, "LabelNumeroCupom", "Cupom Fiscal");
  DBEditNumeroCupom = Campo(*this, pnlCupomFiscal, "DBEditNumeroCupom", nota, "NUMERO_CUPOM_FISCAL");
  Rotulo(*this, pnlCupomFiscal, "LabelDataCupom", "Emissão Cupom");
  DBEditDataCupom = Campo(*this, pnlCupomFiscal, "DBEditDataCupom", nota, "DATA_EMISSAO_CUPOM_FISCAL");

  Rotulo(*this, corpo, "LabelIndice", "Moeda");
  // The code is typed here while DBTextIndice beside it shows the description that
  // DBEditIndiceExit writes.
  DBEditIndice = Campo(*this, corpo, "DBEditIndice", nota, "CODIGO_INDICE");
  b_Indice = Botao(*this, corpo, "b_Indice", "...");
  DBTextIndice = Texto(*this, corpo, "DBTextIndice", nota, "DESCRICAO_INDICE");
  Rotulo(*this, corpo, "LabelDataSaida", "Saída");
  DBEditDataSaida = Campo(*this, corpo, "DBEditDataSaida", nota, "DATA_SAIDA");
  Rotulo(*this, corpo, "LabelDataEmissao", "Emissão");
  DBEditDataEmissao = Campo(*this, corpo, "DBEditDataEmissao", nota, "DATA_EMISSAO");
  Rotulo(*this, corpo, "LabelSelo", "Selo Fiscal");
  DBEditSeloNumero = Campo(*this, corpo, "DBEditSeloNumero", nota, "SELO_FISCAL_NUMERO");
  Rotulo(*this, corpo, "LabelSeloDigito", "Dígito");
  // The seal's digit and series take letters in upper case; its number above is a plain edit.
  DBEditSeloDigito = Maiusculo(Campo(*this, corpo, "DBEditSeloDigito", nota, "SELO_FISCAL_DIGITO"));
  Rotulo(*this, corpo, "LabelSeloSerie", "Série Selo");
  DBEditSeloSerie = Maiusculo(Campo(*this, corpo, "DBEditSeloSerie", nota, "SELO_FISCAL_SERIE"));

  gbVolumes = Grupo(*this, corpo, "gbVolumes", "&Características dos Volumes");
  Rotulo(*this, gbVolumes, "LabelEspecieVolumes", "Espécie");
  DBEditEspecieVolumes = Campo(*this, gbVolumes, "DBEditEspecieVolumes", nota, "ESPECIE_VOLUMES");
  Rotulo(*this, gbVolumes, "LabelQuantidadeVolumes", "Quantidade");
  DBEditQuantidadeVolumes = Campo(*this, gbVolumes, "DBEditQuantidadeVolumes", nota, "QUANTIDADE_VOLUMES");
  Rotulo(*this, gbVolumes, "LabelPesoLiquido", "Peso Líquido");
  DBEditPesoLiquido = Campo(*this, gbVolumes, "DBEditPesoLiquido", nota, "PESO_LIQUIDO");
  Rotulo(*this, gbVolumes, "LabelPesoBruto", "Peso Bruto");
  DBEditPesoBruto = Campo(*this, gbVolumes, "DBEditPesoBruto", nota, "PESO_BRUTO");
  Rotulo(*this, gbVolumes, "LabelMarca", "Marca");
  DBEditMarca = Campo(*this, gbVolumes, "DBEditMarca", nota, "MARCA");
  Rotulo(*this, gbVolumes, "LabelDespesasAcessorias", "Despesas Acessórias");
  // Shares the group with the volumes but not their treatment: desabilitaCampos locks this edit
  // and leaves the others in the group as they are.
  DBEditDespesasAcessorias = Campo(*this, gbVolumes, "DBEditDespesasAcessorias", nota, "DESPESAS_ACESSORIAS");

  // The three memos look alike but write to separate fields: OBSERVACOES_CORPO,
  // OBSERVACAO_MANUAL_LIVRO and OBSERVACOES.
  gbObservacaoCorpo = Grupo(*this, corpo, "gbObservacaoCorpo", "&Observação Corpo");
  DBMemoObservacaoCorpo = Memo(*this, gbObservacaoCorpo, "DBMemoObservacaoCorpo", nota, "OBSERVACOES_CORPO");
  gbObservacaoLivro = Grupo(*this, corpo, "gbObservacaoLivro", "Observação &Livro Fiscal");
  DBMemoObservacaoLivro = Memo(*this, gbObservacaoLivro, "DBMemoObservacaoLivro", nota, "OBSERVACAO_MANUAL_LIVRO");
  gbObservacoes = Grupo(*this, corpo, "gbObservacoes", "&Observações");
  DBMemoObservacoes = Memo(*this, gbObservacoes, "DBMemoObservacoes", nota, "OBSERVACOES");

  // Lookups: the button searches, F3 in the edit presses the button, leaving the edit looks the
  // code up again.
  const std::pair<TSpeedButton*, void (Form::*)(TObject*)> botoes[] = {
      {b_Categoria, &Form::b_CategoriaClick},
      {b_Indice, &Form::b_IndiceClick},
      {b_Pdv, &Form::b_PdvClick},
      {b_NotaReferenciada, &Form::b_NotaReferenciadaClick},
  };
  // The handler is captured by value because botoes is a local array that is gone when the first
  // click comes. b_Transportadora is absent from the table since construirPaginas creates it later
  // and wires it there.
  for (const auto& [botao, handler] : botoes) botao->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
  // Has to follow the creation of the buttons, because F3Pesquisa copies their pointers.
  F3Pesquisa(DBEditCategoria, b_Categoria);
  F3Pesquisa(DBEditIndice, b_Indice);
  F3Pesquisa(DBEditPdv, b_Pdv);
  // These handlers have two callers: the focus leaving the edit, and Escolhe, which runs the
  // edit's OnExit after writing a search result. An edit without one would keep its old
  // description after a search.
  DBEditCategoria->OnExit = [this](TObject* s) { DBEditCategoriaExit(s); };
  DBEditIndice->OnExit = [this](TObject* s) { DBEditIndiceExit(s); };
  DBEditPdv->OnExit = [this](TObject* s) { DBEditPdvExit(s); };
  DBEditNumeroReferenciada->OnExit = [this](TObject* s) { DBEditNumeroReferenciadaExit(s); };
}

// Needs PageControl1 from construirCabecalho, and creates TabValores, where construirValores later
// places its groups.
void TF_NotasFiscaisDetalhe::construirPaginas() {
  data::DataSource* nota = &DS_Nota();
  TabTransporte = Aba(*this, PageControl1, "TabTransporte", "Trans&porte");
  Rotulo(*this, TabTransporte, "LabelTransportadora", "Transportadora");
  DBEditTransportadora = Campo(*this, TabTransporte, "DBEditTransportadora", nota, "SEQUENCIAL_TRANSPORTADORA");
  b_Transportadora = Botao(*this, TabTransporte, "b_Transportadora", "...");
  DBTextTransportadora = Texto(*this, TabTransporte, "DBTextTransportadora", nota, "RAZAO_SOCIAL_TRANSPORTADORA");
  LabelFrete = Rotulo(*this, TabTransporte, "LabelFrete", "Valor Frete");
  // The same arrangement as LabelParceiro: both possible captions, with the starting one first.
  LabelFrete->OtherCaptions = {"Valor Frete", "Base de Cálculo Frete"};
  // The freight value and, below, its rate are the two controls of this page that desabilitaCampos
  // locks; the carrier, the plate and the freight mode are not in its list.
  DBEditFrete = Campo(*this, TabTransporte, "DBEditFrete", nota, "FRETE");
  Rotulo(*this, TabTransporte, "LabelAliquotaFrete", "Alíquota Frete");
  DBEditAliquotaFrete = Campo(*this, TabTransporte, "DBEditAliquotaFrete", nota, "ALIQUOTA_FRETE");
  Rotulo(*this, TabTransporte, "LabelValorIcmsFrete", "ICMS Frete");
  // Shown as text, so the freight's ICMS cannot be typed, unlike the value and the rate above it.
  DBTextValorIcmsFrete = Texto(*this, TabTransporte, "DBTextValorIcmsFrete", nota, "VALOR_ICMS_FRETE");
  Rotulo(*this, TabTransporte, "LabelPlaca", "Placa");
  DBEditPlaca = Maiusculo(Campo(*this, TabTransporte, "DBEditPlaca", nota, "PLACA_VEICULO"));
  Rotulo(*this, TabTransporte, "LabelUFPlaca", "UF Placa");
  DBEditUFPlaca = Maiusculo(Campo(*this, TabTransporte, "DBEditUFPlaca", nota, "UF_PLACA"));
  Rotulo(*this, TabTransporte, "LabelModalidadeFrete", "Modalidade Frete");
  // Campo builds plain edits, so this combo gets its binding and its tab stop by hand.
  DBLookupModalidadeFrete = Add<TDBLookupComboBox>("DBLookupModalidadeFrete", TabTransporte);
  DBLookupModalidadeFrete->SetDataSource(nota);
  DBLookupModalidadeFrete->SetDataField("TIPO_FRETE");
  // Two sources meet here: the list comes from DS_ModalidadeFrete, and the CODIGO of the chosen
  // row goes into the note's TIPO_FRETE while the clerk sees DESCRICAO.
  DBLookupModalidadeFrete->ListSource = &DS_ModalidadeFrete;
  DBLookupModalidadeFrete->KeyField = "CODIGO";
  DBLookupModalidadeFrete->ListField = "DESCRICAO";
  DBLookupModalidadeFrete->TabStop = true;
  // Same three links as the lookups of the header: click, F3 and exit.
  b_Transportadora->OnClick = [this](TObject* s) { b_TransportadoraClick(s); };
  F3Pesquisa(DBEditTransportadora, b_Transportadora);
  DBEditTransportadora->OnExit = [this](TObject* s) { DBEditTransportadoraExit(s); };

  // construirValores adds the discounts and the taxes to this page, so it has to run afterwards.
  TabValores = Aba(*this, PageControl1, "TabValores", "&Valores");
  Rotulo(*this, TabValores, "LabelValorIpi", "Valor IPI");
  DBEditValorIpi = Campo(*this, TabValores, "DBEditValorIpi", nota, "VALOR_IPI");
  Rotulo(*this, TabValores, "LabelValorTotal", "Valor Total");
  DBEditValorTotal = Campo(*this, TabValores, "DBEditValorTotal", nota, "VALOR_TOTAL");
  Rotulo(*this, TabValores, "LabelTotalProdutos", "Total Produtos");
  DBEditTotalProdutos = Campo(*this, TabValores, "DBEditTotalProdutos", nota, "TOTAL_PRODUTOS");
  Rotulo(*this, TabValores, "LabelTotalDescontos", "Total Descontos");
  // Bound to DS_Totais and not to the note, unlike its neighbours; the totals on the items pages
  // come from the same source.
  DBTextTotalDescontos = Texto(*this, TabValores, "DBTextTotalDescontos", &DS_Totais, "TOTAL_DESCONTOS");

  TabDocumentos = Aba(*this, PageControl1, "TabDocumentos", "Documentos Referenciados");
  // Starts hidden; validaCategoria shows it when INFORMAR_REF_NFE is 1 and the category asks for
  // neither a complement nor a coupon.
  TabDocumentos->TabVisible = false;
  DBGridDocumentos = Grade(*this, TabDocumentos, "DBGridDocumentos", &DS_NotaSaidaDocumentos);
  Colunas(DBGridDocumentos, {{"MODELO", "Modelo"},
                             {"TIPO", "Tipo"},
                             {"ESPECIE", "Espécie"},
                             {"SERIE", "Série"},
                             {"DOCUMENTO", "Documento"},
                             {"CATEGORIA", "Categoria"},
                             {"DATA_EMISSAO", "Emissão"},
                             {"VALOR_TOTAL", "Valor "}});
}

void TF_NotasFiscaisDetalhe::construirItens() {
  // One entry describes a whole items page, so the loop below can build the four kinds alike.
  struct AbaItens {
    // These three are references to the form's own pointers. The loop's assignments therefore land
    // in members such as TabItensGado, even through a const entry, since const does not reach past
    // a reference.
    TTabSheet*& aba;
    TDBGrid*& grade;
    TSpeedButton*& modifica;
    const char* nome;
    data::DataSource* dados;
    // Just a view of the column array, which lives as long as abas; it has to be used up inside
    // this method and must not be kept by a handler.
    std::initializer_list<Coluna> colunas;
  };
  // The order of the entries is also the index into DBTextTotalProdutosItens. Each page has its
  // own dataset with its own field names: the CFOP, for instance, is CODIGO_NATUREZA_DEVOLUCAO for
  // returns and CODIGO_NATUREZA_OPERACAO for the rest, so columns cannot be copied from one entry
  // to another unchecked.
  const AbaItens abas[] = {
      {TabItensFaturamento, DBGridItensFaturamento, b_ModificaItemFaturamento, "Faturamento", &DS_Item_Saida,
       {{"CODIGO_PRODUTO", "Produto"},
        {"DESCRICAO_PRODUTO", "Descrição"},
        {"QUANTIDADE", "Qtde"},
        {"PESO", "Peso"},
        {"DESCRICAO_TIPO_UNIDADE", "Unidade"},
        {"VALOR_UNITARIO", "Valor Unitário"},
        {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta"},
        {"DESCONTO", "Desc. (%)"},
        {"VALOR_TOTAL", "Valor Total"},
        {"CODIGO_NATUREZA_OPERACAO", "CFOP"},
        {"ALIQUOTA_ICMS_NFE", "Alíquota ICMS"},
        {"ALIQUOTA_IPI_NFE", "Alíquota IPI"},
        {"ALIQUOTA_REDUCAO", "Alíquota Redução"},
        {"BASE_CALCULO_ICMS", "Base Cálculo"},
        {"SITUACAO_TRIBUTARIA_ICMS", "CST ICMS"},
        {"VALOR_ICMS_NFE", "Valor ICMS"},
        {"BASE_CALCULO_ICMS_ST", "Base Cálculo ST"},
        {"VALOR_ICMS_ST", "Valor ICMS ST"},
        {"VALOR_IPI_NFE", "Valor IPI"},
        {"SITUACAO_TRIBUTARIA_PIS", "CST PIS/COFINS"},
        {"VALOR_PIS_NFE", "Valor PIS"},
        {"VALOR_COFINS_NFE", "Valor COFINS"},
        {"CODIGO_NCM", "NCM"}}},
      {TabItensAvulsa, DBGridItensAvulsa, b_ModificaItemAvulsa, "Avulsa", &DS_Item_Servico,
       {{"TIPO", "Tipo"},
        {"CODIGO_PRODUTO", "Produto"},
        {"DESCRICAO", "Descrição"},
        {"CODIGO_UNIDADE_MEDIDA", "Unidade"},
        {"QUANTIDADE", "Qtde"},
        {"PESO", "Peso"},
        {"VALOR_UNITARIO", "Valor Unitário"},
        {"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta"},
        {"VALOR_TOTAL", "Valor Total"},
        {"CODIGO_NATUREZA_OPERACAO", "CFOP"},
        {"CODIGO_SITUACAO_TRIBUTARIA", "CST ICMS"},
        {"ALIQUOTA_ICMS_NFE", "Alíquota ICMS"},
        {"BASE_CALCULO_ICMS", "Base Cálculo"},
        {"VALOR_ICMS_NFE", "Valor ICMS"},
        {"VALOR_ICMS_ST", "Valor ICMS ST"},
        {"VALOR_IPI_NFE", "Valor IPI"},
        {"CODIGO_NCM", "NCM"}}},
      {TabItensDevolucao, DBGridItensDevolucao, b_ModificaItemDevolucao, "Devolucao", &DS_Item_Devolucao,
       {{"CODIGO_MATERIAL", "Material"},
        {"NOME_MATERIAL", "Descrição"},
        {"CODIGO_UNIDADE_DIGITADA", "Unidade"},
        {"QUANTIDADE", "Qtde"},
        {"VALOR_UNITARIO", "Valor Unitário"},
        {"VALOR_TOTAL", "Valor Total"},
        {"CODIGO_NATUREZA_DEVOLUCAO", "CFOP"},
        {"SITUACAO_TRIBUTARIA_ICMS", "CST ICMS"},
        {"BASE_CALCULO_ICMS", "Base Cálculo"},
        {"VALOR_ICMS_NFE", "Valor ICMS"},
        {"VALOR_ICMS_ST", "Valor ICMS ST"},
        {"CODIGO_NCM", "NCM"}}},
      {TabItensGado, DBGridItensGado, b_ModificaItemGado, "Gado", &DS_Item_Gado,
       {{"DESCRICAO", "Descrição"},
        {"CODIGO_UNIDADE_MEDIDA", "Unidade"},
        {"QUANTIDADE", "Qtde"},
        {"VALOR_UNITARIO", "Valor Unitário"},
        {"VALOR_TOTAL", "Valor Total"},
        {"CODIGO_NATUREZA_OPERACAO", "CFOP"},
        {"SITUACAO_TRIBUTARIA_ICMS", "CST ICMS"},
        {"SITUACAO_TRIBUTARIA_IPI", "CST IPI"}}},
  };
  // One menu serves the four grids, so it is made before the loop that attaches it.
  PopupMenuItens = Add<TPopupMenu>("PopupMenuItens");
  ModificaItem1 = AddMenuItem(*this, "ModificaItem1", PopupMenuItens, "Modifica");
  // The entry presses the "&Modifica" of the note's items page.
  ModificaItem1->OnClick = [this](TObject*) {
    // The buttons do not exist yet when this handler is assigned; it reads the members at the
    // click, when the loop below has filled them. TabVisible tells whether a page is offered, not
    // whether it is in front, so the entry counts on a single items page being offered at a time.
    for (TSpeedButton* botao : {b_ModificaItemFaturamento, b_ModificaItemAvulsa, b_ModificaItemDevolucao,
                                b_ModificaItemGado})
      if (static_cast<TTabSheet*>(botao->Parent())->TabVisible) Pressiona(botao);
  };
  // Advances with the table: 0 is Faturamento, 1 Avulsa, 2 Devolucao and 3 Gado. Another entry
  // needs another slot in DBTextTotalProdutosItens.
  size_t indice = 0;
  for (const AbaItens& a : abas) {
    // A std::string because the names below are joined with +, which two character pointers do not
    // allow.
    const std::string nome = a.nome;
    // The suffix makes each control name unique: "Gado" gives TabItensGado, DBGridItensGado and
    // b_ModificaItemGado. The caption is the same on the four pages.
    a.aba = Aba(*this, PageControl1, "TabItens" + nome, "Itens");
    a.grade = Grade(*this, a.aba, "DBGridItens" + nome, a.dados);
    Colunas(a.grade, a.colunas);
    a.grade->PopupMenu = PopupMenuItens;
    // A copy for the handler to capture: a refers into the local table, which no longer exists
    // when the double click comes.
    TDBGrid* grade = a.grade;
    // A double click opens the editor only on a row.
    grade->OnDblClick = [this, grade](TObject* s) {
      // The order matters: a grid may have no dataset, so the null test has to come before the
      // other two calls.
      if (grade->DataSet() != nullptr && grade->DataSet()->Active() && !grade->DataSet()->IsEmpty())
        B_ModificaItemClick(s);
    };
    a.modifica = Botao(*this, a.aba, "b_ModificaItem" + nome, "&Modifica");
    // The four buttons share one handler, the same one the grids' double click calls.
    a.modifica->OnClick = [this](TObject* s) { B_ModificaItemClick(s); };
    Rotulo(*this, a.aba, "LabelTotalProdutos" + nome, "Total Produtos");
    // The same field of the same source on each page, so the product total reads alike wherever
    // the items are shown.
    DBTextTotalProdutosItens[indice++] = Texto(*this, a.aba, "DBTextTotalProdutos" + nome, &DS_Totais, "TOTAL_PRODUTOS");
  }
}

void TF_NotasFiscaisDetalhe::construirValores() {
  // Its parent TabValores comes from construirPaginas, which must have run.
  gbDescontos = Grupo(*this, TabValores, "gbDescontos", "&Descontos");
  DBGridDesconto = Grade(*this, gbDescontos, "DBGridDesconto", &DS_Desconto_Nota);
  // Percentage and value are typed in the grid; the type takes one letter (DBGridDescontoKeyPress).
  DBGridDesconto->ReadOnly = false;
  // The type has to stay first, because the next line locks it by its index.
  Colunas(DBGridDesconto, {{"DESCRICAO_TIPO", "Tipo"}, {"PERCENTUAL", "Percentual"}, {"VALOR", "Valor"}});
  // Locks the type against ordinary typing although the grid as a whole is open; a letter for it
  // goes through the key handler instead.
  DBGridDesconto->Columns(0).ReadOnly = true;
  // The key is passed on by reference, so the handler can alter or swallow it before the grid sees
  // it.
  DBGridDesconto->OnKeyPress = [this](TObject* s, char& key) { DBGridDescontoKeyPress(s, key); };
  b_ModificaDesconto = Botao(*this, gbDescontos, "b_ModificaDesconto", "Modi&fica");
  b_ModificaDesconto->OnClick = [this](TObject* s) { b_ModificaDescontoClick(s); };
  PopupMenuDescontos = Add<TPopupMenu>("PopupMenuDescontos");
  ModificaDesconto1 = AddMenuItem(*this, "ModificaDesconto1", PopupMenuDescontos, "Modifica", "Enter");
  // Goes through the button, so disabling b_ModificaDesconto blocks the menu entry as well.
  ModificaDesconto1->OnClick = [this](TObject*) { Pressiona(b_ModificaDesconto); };
  DBGridDesconto->PopupMenu = PopupMenuDescontos;

  gbTributacao = Grupo(*this, TabValores, "gbTributacao", "&Tributação de Impostos");
  // Stays read-only, unlike the discount grid: the tax rows are added, changed and removed through
  // the three buttons below.
  DBGridTributacao = Grade(*this, gbTributacao, "DBGridTributacao", &DS_Tributacao_Saida);
  Colunas(DBGridTributacao, {{"CODIGO_NATUREZA_OPERACAO", "CFOP"},
                             {"NOME_NATUREZA", "Natureza"},
                             {"DESCRICAO_TIPO_IMPOSTO", "Imposto"},
                             {"TIPO_TRIBUTACAO", "Tipo"},
                             {"BASE_CALCULO", "Base Cálculo"},
                             {"ALIQUOTA", "Alíquota"},
                             {"IMPOSTO_DEBITADO", "Imposto Debitado"}});
  b_AdicionaTributacao = Botao(*this, gbTributacao, "b_AdicionaTributacao", "A&diciona");
  b_ModificaTributacao = Botao(*this, gbTributacao, "b_ModificaTributacao", "Modifica");
  b_ExcluiTributacao = Botao(*this, gbTributacao, "b_ExcluiTributacao", "E&xclui   ");
  b_AdicionaTributacao->OnClick = [this](TObject* s) { b_AdicionaTributacaoClick(s); };
  b_ModificaTributacao->OnClick = [this](TObject* s) { b_ModificaTributacaoClick(s); };
  b_ExcluiTributacao->OnClick = [this](TObject* s) { b_ExcluiTributacaoClick(s); };
  // A double click modifies while "Modifica" is enabled; the popup's entries press the buttons.
  DBGridTributacao->OnDblClick = [this](TObject*) { Pressiona(b_ModificaTributacao); };
  // This menu and its three entries are not created here and must already exist, since the lines
  // below use the entries' pointers at once.
  DBGridTributacao->PopupMenu = PopupMenu2;
  Adiciona1->OnClick = [this](TObject*) { Pressiona(b_AdicionaTributacao); };
  // The entry and the grid's double click press the same button, so enabling or disabling it
  // governs both.
  Modifica1->OnClick = [this](TObject*) { Pressiona(b_ModificaTributacao); };
  Exclui1->OnClick = [this](TObject*) { Pressiona(b_ExcluiTributacao); };
}

}  // namespace korva::notes
