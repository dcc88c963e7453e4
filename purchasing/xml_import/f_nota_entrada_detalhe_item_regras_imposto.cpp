/*
 * Builds a read-only modal viewer for the ICMS, IPI and PIS/COFINS entry rules of one item, one
 * group box per tax. The constructor only sets the SQL text and creates the controls; no query is
 * opened there. CriaRegrasImposto must run first so that the global pointer holds a viewer, after
 * which ChamaTela stores three rule ids and enters the modal loop. Showing the form fires
 * FormShow, which opens each query on its id and then lays out the boxes. The data-bound texts
 * read the queries through their data sources, and Valor reads those same texts back by box and
 * field name.
 */
#include "platform/ui/form_classes.h"
#include "purchasing/xml_import/f_nota_entrada_detalhe_item_regras_imposto.h"

namespace korva::purchasing {

// Null until CriaRegrasImposto first runs, and null again once the viewer it points to is
// destroyed.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;

namespace {

// The category join is an inner one, so a rule without a matching category returns no row, while
// (+) keeps a rule that has no fiscal classification and leaves its NCM blank. An unlisted nature
// or classification code decodes to NULL: 3 gives 'Operador Logístico', 5 gives nothing. The
// calculation form differs, because its DECODE has a default: anything but 'D', NULL included,
// reads 'Base Única (Por Fora)'.
constexpr const char* kSqlICMS = R"(SELECT R.ID_PARAMETRO_IMP_ENT_ICMS, R.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO DESCRICAO_CATEGORIA,
       R.UF_ORIGEM, R.UF_DESTINO, R.NATUREZA_ESTABELECIMENTO,
       DECODE(R.NATUREZA_ESTABELECIMENTO, 1, 'Distribuidor', 2, 'Fabricante', 3, 'Operador Logístico',
              4, 'Importador', NULL) DESCRICAO_NATUREZA,
       R.ENQUADRAMENTO_ESTABELECIMENTO,
       DECODE(R.ENQUADRAMENTO_ESTABELECIMENTO, 1, 'Consumidor', 2, 'Simples Nacional', NULL) DESCRICAO_ENQUADRAMENTO,
       R.ID_CLASSIFICACAO_FISCAL, CF.CODIGO_NCM, R.DATA_INICIAL, R.DATA_FINAL, R.CODIGO_NATUREZA_OPERACAO,
       R.CODIGO_SITUACAO_TRIBUTARIA, R.ALIQUOTA, R.ALIQUOTA_REDUCAO, R.PERC_ST_INTERNO, R.PERC_ST_MVA,
       R.PERC_ST_REDUCAO, R.ALIQUOTA_DIFERIMENTO, R.USUARIO_CRIACAO, R.DATA_CRIACAO, R.USUARIO_ALTERACAO,
       R.DATA_ALTERACAO, R.ALIQUOTA_ORIGEM, R.ALIQUOTA_ICMS_INTERNO, R.ALIQUOTA_DIFERENCIAL, R.DIFAL_FORMA_CALCULO,
       DECODE(R.DIFAL_FORMA_CALCULO, 'D', 'Base Dupla (Por Dentro)', 'Base Única (Por Fora)') DESCRICAO_FORMA_CALCULO,
       0 SELECIONADO
  FROM KORVA_FIS.PARAMETRO_IMP_ENT_ICMS R, KORVA_MAT.CATEGORIA_NOTA_ENTRADA C, KORVA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE R.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
   AND R.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL(+)
   AND R.ID_PARAMETRO_IMP_ENT_ICMS = :ID_PARAMETRO_IMP_ENT_ICMS)";

// Supplier and fiscal classification are both outer joined, so a rule that names neither still
// returns its row, with tax number, company name and NCM blank.
constexpr const char* kSqlIPI = R"(SELECT R.ID_PARAMETRO_IMP_ENT_IPI, R.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO DESCRICAO_CATEGORIA,
       R.ID_ENTIDADE, F.CGC, F.RAZAO_SOCIAL, R.ID_CLASSIFICACAO_FISCAL, CF.CODIGO_NCM, R.DATA_INICIAL,
       R.DATA_FINAL, R.CODIGO_SITUACAO_TRIBUTARIA, R.ALIQUOTA, R.USUARIO_CRIACAO, R.DATA_CRIACAO,
       R.USUARIO_ALTERACAO, R.DATA_ALTERACAO, 0 SELECIONADO
  FROM KORVA_FIS.PARAMETRO_IMP_ENT_IPI R, KORVA_MAT.CATEGORIA_NOTA_ENTRADA C, KORVA_MAT.FORNECEDOR F,
       KORVA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE R.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
   AND R.ID_ENTIDADE = F.ID_ENTIDADE(+)
   AND R.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL(+)
   AND R.ID_PARAMETRO_IMP_ENT_IPI = :ID_PARAMETRO_IMP_ENT_IPI)";

// ENQUADRAMENTO_ESTABELECIMENTO has its own code list here: 1 is 'Pessoa Jurídica', whereas the
// ICMS query decodes 1 as 'Consumidor'. The two DECODE lists can't be shared.
constexpr const char* kSqlPISCOFINS = R"(SELECT R.ID_PARAMETRO_IMP_ENT_PISCOFINS, R.SEQUENCIAL_CATEGORIA_ENTRADA,
       C.DESCRICAO DESCRICAO_CATEGORIA, R.ID_ENTIDADE, F.CGC, F.RAZAO_SOCIAL, R.ENQUADRAMENTO_ESTABELECIMENTO,
       DECODE(R.ENQUADRAMENTO_ESTABELECIMENTO, 1, 'Pessoa Jurídica', 2, 'Pessoa Física', 3, 'Consumidor Final',
              NULL) DESCRICAO_ENQUADRAMENTO,
       R.ID_CLASSIFICACAO_FISCAL, CF.CODIGO_NCM, R.DATA_INICIAL, R.DATA_FINAL, R.CODIGO_BASE_CREDITO,
       R.CODIGO_TIPO_CREDITO, R.CODIGO_SITUACAO_TRIBUTARIA, R.ALIQUOTA_PIS, R.ALIQUOTA_COFINS,
       R.CREDITO_PRESUMIDO, R.USUARIO_CRIACAO, R.DATA_CRIACAO, R.USUARIO_ALTERACAO, R.DATA_ALTERACAO,
       0 SELECIONADO
  FROM KORVA_FIS.PARAMETRO_IMP_ENT_PISCOFINS R, KORVA_MAT.CATEGORIA_NOTA_ENTRADA C, KORVA_MAT.FORNECEDOR F,
       KORVA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE R.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
   AND R.ID_ENTIDADE = F.ID_ENTIDADE(+)
   AND R.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL(+)
   AND R.ID_PARAMETRO_IMP_ENT_PISCOFINS = :ID_PARAMETRO_IMP_ENT_PISCOFINS)";

constexpr const char* kFormatoTaxa = "#,0.00";
constexpr const char* kFormatoData = "dd/mm/yyyy hh:mm";
// Abre looks up all four names in whichever query it opens, so each of the three SELECT lists has
// to keep these columns.
constexpr const char* kDatas[] = {"DATA_INICIAL", "DATA_FINAL", "DATA_CRIACAO", "DATA_ALTERACAO"};

// Closes `query`, gives its one parameter the id and opens it; then the display formats of its
// rates and dates.
void Abre(data::Query& query, const char* parametro, double id, std::initializer_list<const char*> taxas) {
  // The viewer can be shown repeatedly with other ids, so a result left open by the previous
  // showing is dropped before the parameter changes. The new id must be in place before Open,
  // which runs the SQL with it.
  query.Close();
  query.ParamByName(parametro).SetAsFloat(id);
  query.Open();
  for (const char* taxa : taxas) query.FieldByName(taxa).DisplayFormat = kFormatoTaxa;
  for (const char* data : kDatas) query.FieldByName(data).DisplayFormat = kFormatoData;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Nota_Entrada_Detalhe_Item_RegrasImposto);

// Each data source is tied to its query for the life of the form. The header declares the queries
// before the sources, so they are constructed first and destroyed last.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(TComponent* owner)
    : TForm(owner), DS_ICMS(&Q_ICMS), DS_IPI(&Q_IPI), DS_PISCOFINS(&Q_PISCOFINS) {
  Caption = "Regras de Impostos de Entrada";
  Width = 1100;
  Height = 620;
  Position = poScreenCenter;
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  Q_ICMS.SQL.SetText(kSqlICMS);
  Q_IPI.SQL.SetText(kSqlIPI);
  Q_PISCOFINS.SQL.SetText(kSqlPISCOFINS);

  gbICMS = Add<TGroupBox>("gbICMS");
  gbICMS->Caption = " ICMS ";
  // The order of the pairs is the order on screen, and each second name must be a column or alias
  // of kSqlICMS. Captionless rows carry the raw codes behind the decoded descriptions; they stay
  // invisible but can still be read through Valor.
  Linhas(gbICMS, DS_ICMS,
         {{"Código Regra", "ID_PARAMETRO_IMP_ENT_ICMS"},
          {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
          {"Categoria", "DESCRICAO_CATEGORIA"},
          {"UF Origem", "UF_ORIGEM"},
          {"UF Destino", "UF_DESTINO"},
          {"Natureza", "DESCRICAO_NATUREZA"},
          {"", "NATUREZA_ESTABELECIMENTO"},
          {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"},
          {"", "ENQUADRAMENTO_ESTABELECIMENTO"},
          {"", "ID_CLASSIFICACAO_FISCAL"},
          {"NCM", "CODIGO_NCM"},
          {"Data Inicial", "DATA_INICIAL"},
          {"Data Final", "DATA_FINAL"},
          {"CFOP", "CODIGO_NATUREZA_OPERACAO"},
          {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
          {"Alíquota", "ALIQUOTA"},
          {"Redução", "ALIQUOTA_REDUCAO"},
          {"ST Interna", "PERC_ST_INTERNO"},
          {"ST MVA", "PERC_ST_MVA"},
          {"ST Redução", "PERC_ST_REDUCAO"},
          {"Alíquota Diferimento", "ALIQUOTA_DIFERIMENTO"},
          {"Usuário Criação", "USUARIO_CRIACAO"},
          {"Data Criação", "DATA_CRIACAO"},
          {"Usuário Alteração", "USUARIO_ALTERACAO"},
          {"Data Alteração", "DATA_ALTERACAO"},
          {"Alíquota Origem", "ALIQUOTA_ORIGEM"},
          {"Alíq. ICMS Interno", "ALIQUOTA_ICMS_INTERNO"},
          {"Alíquota Diferencial", "ALIQUOTA_DIFERENCIAL"},
          {"Forma Cálculo", "DESCRICAO_FORMA_CALCULO"},
          {"", "DIFAL_FORMA_CALCULO"}});

  gbIPI = Add<TGroupBox>("gbIPI");
  gbIPI->Caption = " IPI ";
  // The supplier id is a visible row here, unlike the classification id, which is kept hidden
  // beside its NCM.
  Linhas(gbIPI, DS_IPI,
         {{"Código Regra", "ID_PARAMETRO_IMP_ENT_IPI"},
          {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
          {"Categoria", "DESCRICAO_CATEGORIA"},
          {"Fornecedor", "ID_ENTIDADE"},
          {"CNPJ", "CGC"},
          {"Razão Social", "RAZAO_SOCIAL"},
          {"", "ID_CLASSIFICACAO_FISCAL"},
          {"NCM", "CODIGO_NCM"},
          {"Data Inicial", "DATA_INICIAL"},
          {"Data Final", "DATA_FINAL"},
          {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
          {"Alíquota", "ALIQUOTA"},
          {"Usuário Criação", "USUARIO_CRIACAO"},
          {"Data Criação", "DATA_CRIACAO"},
          {"Usuário Alteração", "USUARIO_ALTERACAO"},
          {"Data Alteração", "DATA_ALTERACAO"}});

  gbPISCOFINS = Add<TGroupBox>("gbPISCOFINS");
  gbPISCOFINS->Caption = " PIS/COFINS ";
  Linhas(gbPISCOFINS, DS_PISCOFINS,
         {{"Código Regra", "ID_PARAMETRO_IMP_ENT_PISCOFINS"},
          {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
          {"Categoria", "DESCRICAO_CATEGORIA"},
          {"Fornecedor", "ID_ENTIDADE"},
          {"CNPJ", "CGC"},
          {"Razão Social", "RAZAO_SOCIAL"},
          {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"},
          {"", "ENQUADRAMENTO_ESTABELECIMENTO"},
          {"", "ID_CLASSIFICACAO_FISCAL"},
          {"NCM", "CODIGO_NCM"},
          {"Data Inicial", "DATA_INICIAL"},
          {"Data Final", "DATA_FINAL"},
          {"Base de Crédito", "CODIGO_BASE_CREDITO"},
          {"Tipo de Crédito", "CODIGO_TIPO_CREDITO"},
          {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
          {"Alíquota PIS", "ALIQUOTA_PIS"},
          {"Alíquota COFINS", "ALIQUOTA_COFINS"},
          {"Crédito Presumido", "CREDITO_PRESUMIDO"},
          {"Usuário Criação", "USUARIO_CRIACAO"},
          {"Data Criação", "DATA_CRIACAO"},
          {"Usuário Alteração", "USUARIO_ALTERACAO"},
          {"Data Alteração", "DATA_ALTERACAO"}});

  pnlRodape = Add<TPanel>("pnlRodape");
  pnlRodape->Align = alBottom;
  B_Sair = Add<TButton>("B_Sair", pnlRodape);
  B_Sair->Caption = "&Sair";
  B_Sair->Cancel = true;
  B_Sair->OnClick = [this](TObject* sender) { B_SairClick(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() {
  // CriaRegrasImposto stores the new viewer before freeing the old one, so the old one's
  // destructor runs while the global already points elsewhere. Without this test it would erase
  // the pointer to the new viewer.
  if (F_Nota_Entrada_Detalhe_Item_RegrasImposto == this) F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::Linhas(
    TGroupBox* box, data::DataSource& source, std::initializer_list<std::pair<const char*, const char*>> rows) {
  int top = 20;
  for (const auto& [caption, field] : rows) {
    const bool visivel = caption[0] != '\0';
    // The box name is part of the control name because the boxes repeat fields: DATA_INICIAL
    // becomes gbICMSDATA_INICIAL in one and gbIPIDATA_INICIAL in another, with "lbl" in between
    // for the label.
    TLabel* rotulo = Add<TLabel>(box->Name() + "lbl" + field, box);
    rotulo->Caption = caption;
    rotulo->Visible = visivel;
    rotulo->Left = 8;
    rotulo->Top = top;
    TDBText* texto = Add<TDBText>(box->Name() + field, box);
    texto->SetDataSource(&source);
    texto->SetDataField(field);
    texto->Visible = visivel;
    texto->Left = 150;
    texto->Top = top;
    // Hidden rows are recorded too, which is what lets Valor find them.
    linhas_.push_back({box, field, texto});
    // Only visible rows take up height. In the ICMS box "Natureza" is the sixth visible row, at 20
    // + 5 * 18 = 110; the hidden code after it sits at 128, and "Enquadramento" then takes that
    // same 128.
    if (visivel) top += 18;
  }
}

// Matches on box and field together, since a field name alone can occur in all three boxes. The
// result is the display text, not the raw column value, and an unknown pair gives an empty string.
std::string TF_Nota_Entrada_Detalhe_Item_RegrasImposto::Valor(TGroupBox* box, const std::string& field) const {
  for (const Linha& linha : linhas_)
    if (linha.box == box && linha.field == field) return linha.texto->DisplayText();
  return "";
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI,
                                                            double ID_ParametroPISCOFINS) {
  // The ids must be stored before ShowModal, because FormShow reads them while the form is being
  // shown.
  vID_ParametroICMS = ID_ParametroICMS;
  vID_ParametroIPI = ID_ParametroIPI;
  vID_ParametroPISCOFINS = ID_ParametroPISCOFINS;
  ShowModal();
  Close();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow(TObject* Sender) {
  // An id of 0 gets no special treatment: the query still runs, and the box stays blank as long as
  // no rule has that id. Each name in the rate list must be a column of the query being opened.
  Abre(Q_ICMS, "ID_PARAMETRO_IMP_ENT_ICMS", vID_ParametroICMS,
       {"ALIQUOTA", "ALIQUOTA_REDUCAO", "PERC_ST_INTERNO", "PERC_ST_MVA", "PERC_ST_REDUCAO", "ALIQUOTA_DIFERIMENTO",
        "ALIQUOTA_DIFERENCIAL", "ALIQUOTA_ORIGEM", "ALIQUOTA_ICMS_INTERNO"});
  Abre(Q_IPI, "ID_PARAMETRO_IMP_ENT_IPI", vID_ParametroIPI, {"ALIQUOTA"});
  Abre(Q_PISCOFINS, "ID_PARAMETRO_IMP_ENT_PISCOFINS", vID_ParametroPISCOFINS,
       {"ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CREDITO_PRESUMIDO"});
  FormResize(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormResize(TObject* /*Sender*/) {
  // At the initial width of 1100 this is (1100 - 100) / 3 = 333, so IPI starts at 333 and
  // PIS/COFINS at 666.
  const int largura = (Width - 100) / 3;
  const int altura = Height - pnlRodape->Height;
  gbICMS->Left = 0;
  gbICMS->Width = largura;
  gbIPI->Left = largura;
  gbIPI->Width = largura;
  gbPISCOFINS->Left = 2 * largura;
  // Taking what is left, rather than a computed share, absorbs both the reserved 100 and the
  // remainder of the integer division: 1100 - 666 = 434.
  gbPISCOFINS->Width = Width - 2 * largura;
  for (TGroupBox* box : {gbICMS, gbIPI, gbPISCOFINS}) {
    box->Top = 0;
    box->Height = altura;
  }
}

// Setting ModalResult ends the modal loop, and control returns to ChamaTela after its ShowModal
// call.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::B_SairClick(TObject* /*Sender*/) { ModalResult = mrCancel; }

void CriaRegrasImposto() {
  // The previous viewer is remembered before the global is overwritten; it is null on the first
  // call. Once it has been freed below, pointers to it are no longer valid, so the viewer should
  // be reached through the global.
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto* anterior = F_Nota_Entrada_Detalhe_Item_RegrasImposto;
  F_Nota_Entrada_Detalhe_Item_RegrasImposto = CreateOwned<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(ApplicationOwner());
  if (anterior != nullptr) anterior->Free();
}

}  // namespace korva::purchasing
