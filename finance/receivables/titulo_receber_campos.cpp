// The receivable detail's field rules: the exits that describe and check the codes typed
// (customer, cedente, emitter, agent, company, species, collection species, bank, index), their
// searches, the value with its interest and fine, the discount, the due dates, the origin switch
// and the profit-and-loss value.
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// The join to v_entidade leaves out customers without a row in that view. The name is put in
// capitals on the column side alone, so the bound text must be in capitals to match.
const char* const kSqlPesquisaCliente =
    "SELECT /*PRG #4049*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\" "
    "FROM korva_fin.cliente C, korva_ven.v_entidade E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE "
    "AND UPPER(C.RAZAO_SOCIAL) LIKE :wordsearch ESCAPE '\\' ORDER BY 1";
// Filters like the customer search, but does not show the CGC column.
const char* const kSqlPesquisaEmitente =
    "SELECT /*PRG #4049*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\" "
    "FROM korva_fin.cliente C, korva_ven.v_entidade E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE "
    "AND UPPER(C.RAZAO_SOCIAL) LIKE :wordsearch ESCAPE '\\' ORDER BY 1";
// Left without ORDER BY, and with a space at its end, because the search button adds a customer
// condition to it when configured, and the sort after that.
const char* const kSqlPesquisaRepresentante =
    "SELECT /*PRG #4049*/ R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\" "
    "FROM korva_fin.representante R, korva_ven.v_entidade E WHERE E.ID_ENTIDADE = R.ID_ENTIDADE "
    "AND UPPER(R.RAZAO_SOCIAL) LIKE :wordsearch ESCAPE '\\' ";
// Lists the companies for which korva.permissao_empresa answers 1. The search of DBEditEmpresa and
// that of DBEditEmpresaLocal both use it.
const char* const kSqlPesquisaEmpresa =
    "SELECT /*PRG #4049*/ RAZAO_SOCIAL \"Empresa\", CODIGO_EMPRESA \"Código\" FROM korva_fis.empresa "
    "WHERE UPPER(RAZAO_SOCIAL) LIKE :wordsearch ESCAPE '\\' AND korva.permissao_empresa(CODIGO_EMPRESA) = 1 ORDER BY 1";
// Has no :wordsearch, unlike the searches by name; its call passes false where those pass true.
const char* const kSqlPesquisaEspecie =
    "SELECT /*PRG #4049*/ DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM korva_fin.especie_titulo "
    "ORDER BY DESCRICAO";
// The code comes first here, so its call asks for column 1 while the other searches ask for 2.
// ORDER BY 2 therefore sorts by the description.
const char* const kSqlPesquisaEspecieCobranca =
    "SELECT /*PRG #4049*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM korva_fin.especie_cobranca "
    "WHERE UPPER(DESCRICAO) LIKE :wordsearch ESCAPE '\\' ORDER BY 2";
const char* const kSqlPesquisaBanco =
    "SELECT /*PRG #4049*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM korva_fin.banco WHERE UPPER(NOME) LIKE :wordsearch ESCAPE '\\' "
    "ORDER BY 1";
// Lists the whole index table without :wordsearch, so its call also passes false.
const char* const kSqlPesquisaIndice =
    "SELECT /*PRG #4049*/ DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM korva_fin.indice ORDER BY 1";
// Fills the lookup on the profit-and-loss tab, whose KeyField and ListField name these two
// columns.
const char* const kSqlIndiceLucroPerda =
    "SELECT /*PRG #4049*/ CODIGO_INDICE, DESCRICAO FROM korva_fin.indice ORDER BY DESCRICAO";

// The bank's default account, restricted to the company or a company having it as branch.
const char* const kSqlContaPadraoBanco =
    "SELECT /*PRG #4049*/ CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA FROM korva_fin.banco B, "
    "korva_fin.conta_corrente CC WHERE CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE "
    "AND B.CODIGO_BANCO = :BANCO";
// Can be added only to a statement that has conta_corrente under the alias CC and already has a
// WHERE. EMPRESA exists as a parameter just when this text was added, so it must be bound under
// the same condition.
const char* const kFiltroEmpresaConta =
    " AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM korva_fis.filial F "
    "WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// The open value of the stored receivable at the profit-and-loss index of its due date.
const char* const kSqlValorLucroPerda =
    "SELECT /*PRG #4049*/ korva_fin.pkg_titulo_receber.valor_aberto(T.SEQUENCIAL_TITULO_RECEBER) * "
    "korva_fin.valor_indice(:INDICE, T.DATA_VENCIMENTO) VALOR FROM korva_fin.titulo_receber T "
    "WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE";

// A setting that is missing or empty reads as 0, so the tests for 1 in this code treat it as
// switched off.
int Config(const char* coluna) {
  const Variant valor = ValorConfig(coluna);
  return valor.IsNullOrEmpty() ? 0 : valor.AsInteger();
}

// Inactive entity of a customer, cedente, emitter or agent: the message, the exit abandoned.
void VerificaEntidade(const Variant& entidade, const std::string& quem) {
  // Only a result of exactly 0 counts as inactive. A customer or agent without an entity code
  // passes without a message.
  if (entidade.IsNullOrEmpty() || EntidadeAtiva(entidade.AsDouble()) != 0) return;
  MessageDlg("Atenção! Esse " + quem + " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
             mtError, {mbOK});
  // Nothing after the call in the exit is reached. In DBEditClienteExit, for instance, an inactive
  // customer leaves the CGC label and the cedente as they were, though the name has already been
  // written.
  Abort();
}

// Spaces alone count as blank.
bool Vazio(const TDBEdit* edit) { return Trim(edit->Text()).empty(); }

}  // namespace

// Expects the main fields, buttons and panels, such as DBEditCliente, DBEditObjetoCusto and
// PanelBancoCorrespondente, to exist already, because it uses them without a test. What it binds
// to the receivable goes through the list form's DS_Titulo_Receber, so the edits and descriptions
// here work on the same current record. The handlers are connected after the controls they use
// have been made.
void TF_Titulo_Receber_Novo_Detalhe::construirRegras() {
  // Not bound to a field: DBEditClienteExit writes the customer's CGC into it, or an empty text
  // when there is none.
  LabelCnpj = Add<TLabel>("LabelCnpj", PanelDocumento);
  // The descriptions the exits fill.
  for (const auto& [nome, campo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"DBTextRazaoSocialCliente", "RAZAO_SOCIAL_CLIENTE"},
           {"DBTextRazaoSocialCedente", "RAZAO_SOCIAL_CEDENTE"},
           {"DBTextEmitente", "EMITENTE"},
           {"DBTextRazaoSocialRepresentante", "RAZAO_SOCIAL_REPRESENTANTE"},
           {"DBTextRazaoSocialEmpresa", "RAZAO_SOCIAL_EMPRESA"},
           {"DBTextRazaoSocialEmpresaOrigem", "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
           {"DBTextDescricaoEspecie", "DESCRICAO_ESPECIE_TITULO"},
           {"DBTextDescricaoEspecieCobranca", "DESCRICAO_ESPECIE_COBRANCA"},
           {"DBTextNomeBanco", "NOME_BANCO"},
           {"DBTextDescricaoIndice", "DESCRICAO_INDICE"}})
    Texto(PanelDocumento, nome, campo);
  // The correspondent bank's names and boleto number show with its panel.
  Texto(PanelBancoCorrespondente, "DBTextNomeBancoCorrespondente", "NOME_BANCO_CORRESPONDENTE");
  Texto(PanelBancoCorrespondente, "DBTextNomeContaCorrespondente", "NOME_CONTA_CORRES");
  DBEditNossoNumeroCorrespondente = Add<TDBEdit>("DBEditNossoNumeroCorrespondente", PanelBancoCorrespondente);
  DBEditNossoNumeroCorrespondente->SetDataSource(&lista_.DS_Titulo_Receber);
  DBEditNossoNumeroCorrespondente->SetDataField("NOSSO_NUMERO_BCOCORRESPONDENTE");
  // The correspondent bank's number is for reading here, so editing is switched off right after
  // binding.
  AlteraModoEdicao(DBEditNossoNumeroCorrespondente, false);
  // Shown by the company exit for a company whose receivables must name a cost object.
  DBEditObjetoCusto->Visible = false;
  B_PesquisaObjetoCusto->Visible = false;
  B_PesquisaLocal = Add<TSpeedButton>("B_PesquisaLocal", PanelDocumento);
  DBEditCedente = Campo("DBEditCedente", "CODIGO_CEDENTE");
  B_PesquisaCedente = Add<TSpeedButton>("B_PesquisaCedente", PanelDocumento);
  DBEditEmitente = Campo("DBEditEmitente", "CODIGO_CLIENTE_EMITENTE");
  B_PesquisaEmitente = Add<TSpeedButton>("B_PesquisaEmitente", PanelDocumento);
  DBEditNumeroTituloBanco = Campo("DBEditNumeroTituloBanco", "NUMERO_TITULO_BANCO");
  DBEditNumeroTituloBanco->Enabled = false;
  DBEditDataFechamentoCambio = Campo("DBEditDataFechamentoCambio", "DATA_FECHAMENTO_CAMBIO");
  DBEditValorFechamentoCambio = Campo("DBEditValorFechamentoCambio", "VALOR_FECHAMENTO_CAMBIO");
  DBMemoObservacao = Add<TDBMemo>("DBMemoObservacao", PanelDocumento);
  DBMemoObservacao->SetDataSource(&lista_.DS_Titulo_Receber);
  DBMemoObservacao->SetDataField("OBSERVACAO");
  LabelCotacaoDia = Add<TLabel>("LabelCotacaoDia", PanelDocumento);
  LabelCotacaoDia->Caption = "Cotação Dia";
  DBTextCotacaoDia = Texto(PanelDocumento, "DBTextCotacaoDia", "COTACAO_DIA");
  // ExibeCotacaoDia shows the pair when the index is not the national currency.
  LabelCotacaoDia->Visible = false;
  DBTextCotacaoDia->Visible = false;
  LabelDocumentoOrigem = Add<TLabel>("LabelDocumentoOrigem", PanelDocumento);
  LabelDocumentoOrigem->Caption = "Documento Origem";
  Q_Documento.Name = "Q_Documento";
  // The parameter is bound in RG_OrigemClick, which opens this query for an invoiced receivable.
  Q_Documento.SQL.SetText(
      "SELECT /*PRG #4049*/ sequencial_titulo_receber, numero_documento FROM korva_fin.v_relacionamento_titulo_receb "
      "WHERE sequencial_titulo_receber = :Sequencial");
  DS_Documento.SetDataSet(&Q_Documento);
  DBTextDocumentoOrigem = Add<TDBText>("DBTextDocumentoOrigem", PanelDocumento);
  DBTextDocumentoOrigem->SetDataSource(&DS_Documento);
  DBTextDocumentoOrigem->SetDataField("NUMERO_DOCUMENTO");
  // RG_OrigemClick decides on each click whether these two are visible.
  LabelDocumentoOrigem->Visible = false;
  DBTextDocumentoOrigem->Visible = false;

  TabSheet7 = Add<TTabSheet>("TabSheet7", PageControl1);
  TabSheet7->Caption = "Lucros e Perdas";
  // Shown at the opening for a tenant that controls profits and losses.
  TabSheet7->TabVisible = false;
  // Does for the profit-and-loss tab what Campo does for the document panel: the parent is
  // TabSheet7 and the data source is still the receivable's.
  const auto campoLucro = [this](const char* nome, const char* campo) {
    TDBEdit* edit = Add<TDBEdit>(nome, TabSheet7);
    edit->SetDataSource(&lista_.DS_Titulo_Receber);
    edit->SetDataField(campo);
    return edit;
  };
  DBEditDataLucroPerda = campoLucro("DBEditDataLucroPerda", "DATA_LUCRO_PERDA");
  Q_IndiceLucroPerda.Name = "Q_IndiceLucroPerda";
  Q_IndiceLucroPerda.SQL.SetText(kSqlIndiceLucroPerda);
  DS_IndiceLucroPerda.SetDataSet(&Q_IndiceLucroPerda);
  DBLookupIndiceLucroPerda = Add<TDBLookupComboBox>("DBLookupIndiceLucroPerda", TabSheet7);
  // Two sources meet in this control: the choices come from Q_IndiceLucroPerda, while the chosen
  // CODIGO_INDICE is stored in the receivable's CODIGO_INDICE_LUCRO_PERDA.
  DBLookupIndiceLucroPerda->ListSource = &DS_IndiceLucroPerda;
  DBLookupIndiceLucroPerda->KeyField = "CODIGO_INDICE";
  DBLookupIndiceLucroPerda->ListField = "DESCRICAO";
  DBLookupIndiceLucroPerda->SetDataSource(&lista_.DS_Titulo_Receber);
  DBLookupIndiceLucroPerda->SetDataField("CODIGO_INDICE_LUCRO_PERDA");
  DBEditValorLucroPerda = campoLucro("DBEditValorLucroPerda", "VALOR_LUCRO_PERDA");

  DBEditCliente->OnExit = [this](TObject* s) { DBEditClienteExit(s); };
  DBEditCedente->OnExit = [this](TObject* s) { DBEditCedenteExit(s); };
  DBEditEmitente->OnExit = [this](TObject* s) { DBEditEmitenteExit(s); };
  DBEditRepresentante->OnExit = [this](TObject* s) { DBEditRepresentanteExit(s); };
  DBEditEmpresa->OnExit = [this](TObject* s) { DBEditEmpresaExit(s); };
  DBEditEspecie->OnExit = [this](TObject* s) { DBEditEspecieExit(s); };
  DBEditEspecieCobranca->OnExit = [this](TObject* s) { DBEditEspecieCobrancaExit(s); };
  // Enter and exit work as a pair: the first remembers the bank, the second compares with it to
  // see whether it was changed.
  DBEditBanco->OnEnter = [this](TObject* s) { DBEditBancoEnter(s); };
  DBEditBanco->OnExit = [this](TObject* s) { DBEditBancoExit(s); };
  DBEditIndice->OnExit = [this](TObject* s) { DBEditIndiceExit(s); };
  DBEditDataDesconto = Campo("DBEditDataDesconto", "DATA_DESCONTO");
  RG_Origem->OnClick = [this](TObject* s) { RG_OrigemClick(s); };
  DBEditValor->OnExit = [this](TObject* s) { DBEditValorExit(s); };
  // Entering the discount opens the discount date, and leaving it closes the date again when no
  // discount was given.
  DBEditDesconto->OnEnter = [this](TObject* s) { DBEditDescontoEnter(s); };
  DBEditDesconto->OnExit = [this](TObject* s) { DBEditDescontoExit(s); };
  DBEditValorFechamentoCambio->OnExit = [this](TObject* s) { DBEditValorFechamentoCambioExit(s); };
  DBEditVencimentoOriginal->OnExit = [this](TObject* s) { DBEditVencimentoOriginalExit(s); };
  DBLookupIndiceLucroPerda->OnExit = [this](TObject* s) { DBLookupIndiceLucroPerdaExit(s); };

  // Joins a code field, its search button and its search. The field and the search are captured by
  // value because the click handler lives on after this method has returned, when references to
  // its locals would be dead.
  const auto liga = [](TDBEdit* edit, TSpeedButton* botao, std::function<Variant()> pesquisa) {
    botao->OnClick = [edit, pesquisa](TObject*) {
      // The focus goes to the field before the search opens, so the field's own exit runs when the
      // user moves on, and describes and checks the code just picked.
      if (edit->CanFocus()) edit->SetFocus();
      RecebePesquisa(edit, pesquisa());
    };
    LigaF3(edit, botao);
  };
  liga(DBEditCliente, B_PesquisaCliente, [] { return PesquisaGlobal(kSqlPesquisaCliente, 2, true); });
  // The cedente is a customer too.
  liga(DBEditCedente, B_PesquisaCedente, [] { return PesquisaGlobal(kSqlPesquisaCliente, 2, true); });
  liga(DBEditEmitente, B_PesquisaEmitente, [] { return PesquisaGlobal(kSqlPesquisaEmitente, 2, true); });
  // The statement is put together at each click, so a change of customer or setting counts in the
  // next search.
  liga(DBEditRepresentante, B_PesquisaRepresentante, [this] {
    std::string sql = kSqlPesquisaRepresentante;
    std::vector<std::pair<std::string, Variant>> valores;
    // With this setting on, just the agents linked to the receivable's customer are offered.
    if (Config("filtra_agente_titulo_receber") == 1) {
      sql += "AND R.CODIGO_REPRESENTANTE IN (SELECT CR.CODIGO_REPRESENTANTE FROM korva_fin.cliente_representante CR "
             "WHERE CR.CODIGO_CLIENTE = :CLIENTE) ";
      // Added together with the condition that names it, so the values match the parameters in the
      // text.
      valores.emplace_back("CLIENTE", Titulo().FieldByName("CODIGO_CLIENTE").Value());
    }
    // The sort has to come last, after the optional condition, or the SQL would be invalid.
    return PesquisaGlobal(sql + "ORDER BY 1", 2, true, valores);
  });
  liga(DBEditEmpresa, B_PesquisaEmpresa, [] { return PesquisaGlobal(kSqlPesquisaEmpresa, 2, true); });
  liga(DBEditEmpresaLocal, B_PesquisaLocal, [] { return PesquisaGlobal(kSqlPesquisaEmpresa, 2, true); });
  liga(DBEditEspecie, B_PesquisaEspecie, [] { return PesquisaGlobal(kSqlPesquisaEspecie, 2, false); });
  liga(DBEditEspecieCobranca, B_PesquisaEspecieCobranca, [] {
    // The chosen code is turned into a number before it reaches the field; an abandoned search
    // yields an empty value, which is passed on without conversion.
    const Variant codigo = PesquisaGlobal(kSqlPesquisaEspecieCobranca, 1, true);
    return codigo.IsNullOrEmpty() ? codigo : Variant(codigo.AsDouble());
  });
  liga(DBEditBanco, B_PesquisaBanco, [] { return PesquisaGlobal(kSqlPesquisaBanco, 2, true); });
  liga(DBEditIndice, B_PesquisaIndice, [] { return PesquisaGlobal(kSqlPesquisaIndice, 2, false); });
}

// Writes the name first, then checks the entity, and goes on to the CGC and the cedente only if
// the customer is active.
void TF_Titulo_Receber_Novo_Detalhe::DBEditClienteExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  // A blank field ends the exit at once, so the description and CGC already displayed stay.
  if (!EmEdicao(titulo) || Vazio(DBEditCliente)) return;
  const Variant cliente = titulo.FieldByName("CODIGO_CLIENTE").Value();
  titulo.FieldByName("RAZAO_SOCIAL_CLIENTE")
      .SetValue(BuscaValor("korva_fin.cliente", "razao_social", "codigo_cliente", "", cliente));
  VerificaEntidade(BuscaValor("korva_fin.cliente", "id_entidade", "codigo_cliente", "", cliente), "Cliente");
  const Variant cgc = BuscaValor("korva_fin.cliente", "cgc", "codigo_cliente", "", cliente);
  LabelCnpj->Caption = cgc.IsNullOrEmpty() ? std::string() : cgc.AsString();
  // The customer is its own cedente unless one was given, and the cedente is checked too.
  if (NumeroOuZero(titulo.FieldByName("CODIGO_CEDENTE").Value()) == 0) {
    // NULL and 0 both count as no cedente. Customer 120 without a cedente gets cedente 120, while
    // a cedente 45 typed earlier is kept. Changing the customer to 130 later leaves cedente 120,
    // because it is no longer zero.
    titulo.FieldByName("CODIGO_CEDENTE").SetValue(cliente);
    // Assigning the field in code does not move the focus, so the cedente's exit is called by hand
    // to write the name and check the entity.
    DBEditCedenteExit(DBEditCedente);
  }
}

// Runs from the field and from DBEditClienteExit. It reads the dataset and not the control's text,
// so it also sees a cedente that was just assigned in code.
void TF_Titulo_Receber_Novo_Detalhe::DBEditCedenteExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo) || titulo.FieldByName("CODIGO_CEDENTE").IsNull()) return;
  const Variant cedente = titulo.FieldByName("CODIGO_CEDENTE").Value();
  titulo.FieldByName("RAZAO_SOCIAL_CEDENTE")
      .SetValue(BuscaValor("korva_fin.cliente", "razao_social", "codigo_cliente", "", cedente));
  VerificaEntidade(BuscaValor("korva_fin.cliente", "id_entidade", "codigo_cliente", "", cedente), "Cedente");
}

// Has no test for a blank code: the lookup result replaces the old name either way, so the name of
// an emitter that has been removed does not linger.
void TF_Titulo_Receber_Novo_Detalhe::DBEditEmitenteExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  const Variant emitente = titulo.FieldByName("CODIGO_CLIENTE_EMITENTE").Value();
  const Variant nome = BuscaValor("korva_fin.cliente", "razao_social", "codigo_cliente", "", emitente);
  titulo.FieldByName("EMITENTE").SetValue(nome);
  // The entity is looked up just when a name was found; an unknown or blank code therefore gives
  // no message here.
  if (!nome.IsNullOrEmpty())
    VerificaEntidade(BuscaValor("korva_fin.cliente", "id_entidade", "codigo_cliente", "", emitente), "Emitente");
}

// Follows the same pattern as the emitter, but against the representante table, and the message
// calls the person "Agente".
void TF_Titulo_Receber_Novo_Detalhe::DBEditRepresentanteExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  const Variant agente = titulo.FieldByName("CODIGO_REPRESENTANTE").Value();
  const Variant nome = BuscaValor("korva_fin.representante", "razao_social", "codigo_representante", "", agente);
  titulo.FieldByName("RAZAO_SOCIAL_REPRESENTANTE").SetValue(nome);
  if (!nome.IsNullOrEmpty())
    VerificaEntidade(BuscaValor("korva_fin.representante", "id_entidade", "codigo_representante", "", agente),
                     "Agente");
}

// Only the description needs edit mode. The company's parameters are reloaded even when browsing,
// because the visibility of the cost object depends on them.
void TF_Titulo_Receber_Novo_Detalhe::DBEditEmpresaExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  const Variant empresa = titulo.FieldByName("CODIGO_EMPRESA").Value();
  if (EmEdicao(titulo))
    titulo.FieldByName("RAZAO_SOCIAL_EMPRESA")
        .SetValue(BuscaValor("korva_fis.empresa", "razao_social", "codigo_empresa", "", empresa));
  // Q_Parametro is a member shared with the rest of the form, so after this exit it holds the
  // parameters of the company just left in the field.
  Q_Parametro.Close();
  Q_Parametro.ParamByName("codigo_empresa").SetValue(empresa);
  Q_Parametro.Open();
  // Not hidden again here: a company without the duty leaves the fields as they were.
  if (!Q_Parametro.IsEmpty() && Q_Parametro.FieldByName("OBRIGATORIO_OBJETO_CUSTO").AsInteger() == 1) {
    // The list type is spelled out because the four controls have different classes, and the
    // compiler could not deduce a common pointer type from them.
    for (TControl* controle :
         std::initializer_list<TControl*>{DBEditObjetoCusto, LabelObjetoCusto, B_PesquisaObjetoCusto, DBTextObjetoCusto})
      controle->Visible = true;
  }
}

// The lookup goes by the species code that the user types, not by the species' sequential key.
void TF_Titulo_Receber_Novo_Detalhe::DBEditEspecieExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  titulo.FieldByName("DESCRICAO_ESPECIE_TITULO")
      .SetValue(BuscaValor("korva_fin.especie_titulo", "descricao", "codigo_especie", "",
                           titulo.FieldByName("CODIGO_ESPECIE").Value()));
}

// Sets the bank, interest and fine according to the collection species. For origin "D" the species
// decides; for other origins the fields are simply opened. The percentages or amounts are kept in
// mora and multa here, and it is DBEditValorExit that turns them into values on the receivable.
void TF_Titulo_Receber_Novo_Detalhe::DBEditEspecieCobrancaExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  const Variant especie = titulo.FieldByName("ID_ESPECIE_COBRANCA").Value();
  const Variant descricao =
      especie.IsNullOrEmpty()
          ? Variant("< Todos >")
          : BuscaValor("korva_fin.especie_cobranca", "descricao", "id_especie_cobranca", "", especie);
  titulo.FieldByName("DESCRICAO_ESPECIE_COBRANCA").SetValue(descricao);
  // HabilitaContaCorrente comes after the two assignments, so the account field is settled once
  // the bank field has its new state.
  const auto liberaBanco = [this](bool livre) {
    DBEditBanco->Enabled = livre;
    B_PesquisaBanco->Enabled = livre;
    HabilitaContaCorrente();
  };
  // For other origins the members mora and multa are not touched; DBEditValorExit returns before
  // using them in that case.
  if (titulo.FieldByName("ORIGEM").AsString() != "D") {
    liberaBanco(true);
    DBEditMoraDiaria->Enabled = true;
    DBEditMulta->Enabled = true;
  } else {
    data::Query cobranca;
    cobranca.Name = "Q_EspecieCobranca";
    cobranca.SQL.SetText(
        "SELECT /*PRG #4049*/ TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM korva_fin.especie_cobranca "
        "WHERE ID_ESPECIE_COBRANCA = :ESPECIE");
    // Without a species this binds NULL and finds no row, which leads to the same branch as a
    // species that is not "CO".
    cobranca.ParamByName("ESPECIE").SetValue(especie);
    cobranca.Open();
    // Must come before DBEditBancoExit, which may write the bank's default account; clearing
    // afterwards would erase it.
    LimpaContaCorrente();
    if (cobranca.IsEmpty() || cobranca.FieldByName("TIPO").AsString() != "CO") {
      liberaBanco(true);
      // Zero tells DBEditValorExit that the species prescribes nothing, so it leaves both amounts
      // open for typing.
      mora = 0;
      multa = 0;
      DBEditMoraDiaria->Enabled = true;
      DBEditMulta->Enabled = true;
    } else {
      // A collection through a bank takes the species' bank, interest and fine.
      titulo.FieldByName("CODIGO_BANCO").SetValue(cobranca.FieldByName("CODIGO_BANCO").Value());
      // Called by hand because the bank was assigned in code. It writes the bank's name and, if
      // the bank differs from the remembered one, its default account.
      DBEditBancoExit(DBEditBanco);
      // Remembers the new bank as the old one after the exit has made its comparison. Swapped
      // round, the two would be equal and the default account would not be fetched.
      DBEditBancoEnter(DBEditBanco);
      // The bank now belongs to the species, so it can be neither typed nor searched.
      liberaBanco(false);
      // A missing percentage or fine becomes 0 and then counts as not prescribed.
      mora = NumeroOuZero(cobranca.FieldByName("PERCENTUAL_MORA_DIARIA").Value());
      multa = NumeroOuZero(cobranca.FieldByName("MULTA").Value());
    }
  }
  PageControl1Change(PageControl1);
}

// A receivable without a bank is remembered as 0, so the first bank given counts as a change.
void TF_Titulo_Receber_Novo_Detalhe::DBEditBancoEnter(TObject* /*Sender*/) {
  OldCodBanco = NumeroOuZero(Titulo().FieldByName("CODIGO_BANCO").Value());
}

// Writes the bank's name, then proposes its default account when the setting allows and the bank
// has changed. It relies on DBEditBancoEnter having run before.
void TF_Titulo_Receber_Novo_Detalhe::DBEditBancoExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  NewCodBanco = NumeroOuZero(titulo.FieldByName("CODIGO_BANCO").Value());
  // With no bank, the name and account already on the receivable are left alone.
  if (NewCodBanco == 0) return;
  titulo.FieldByName("NOME_BANCO")
      .SetValue(BuscaValor("korva_fin.banco", "nome", "codigo_banco", "", titulo.FieldByName("CODIGO_BANCO").Value()));
  // Keeps an account chosen by hand: going from bank 10 to 20 proposes the account of 20, but
  // passing through the field again with 20 in it changes nothing.
  if (Config("conta_corrente_titulo_receber") != 1 || NewCodBanco == OldCodBanco) return;
  // Another bank: its default account, when the receivable's company may use it.
  data::Query conta;
  conta.Name = "Q_ContaPadraoBanco";
  // The company restriction and its parameter depend on the same flag; with the flag off, the text
  // has no EMPRESA to bind.
  conta.SQL.SetText(std::string(kSqlContaPadraoBanco) + (nUtilizaEmpresaLocal == 1 ? kFiltroEmpresaConta : ""));
  conta.ParamByName("BANCO").SetAsFloat(NewCodBanco);
  if (nUtilizaEmpresaLocal == 1) conta.ParamByName("EMPRESA").SetValue(titulo.FieldByName("CODIGO_EMPRESA").Value());
  conta.Open();
  // A bank without a default account, or with one that the company may not use, leaves the account
  // as it was.
  if (conta.IsEmpty()) return;
  // Key and number are written together, since the one is stored and the other is what the user
  // reads.
  titulo.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
  titulo.FieldByName("NUMERO_CONTA").SetValue(conta.FieldByName("NUMERO_CONTA").Value());
}

// Brings everything that depends on the index up to date: the currency sign, the description, the
// day's rate and the format of the amounts. The sign and the formats are also refreshed when the
// receivable is not being edited.
void TF_Titulo_Receber_Novo_Detalhe::DBEditIndiceExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  ExibeCifraNacional();
  if (EmEdicao(titulo)) {
    const Variant indice = titulo.FieldByName("CODIGO_INDICE").Value();
    titulo.FieldByName("DESCRICAO_INDICE")
        .SetValue(BuscaValor("korva_fin.indice", "descricao", "codigo_indice", "", indice));
    // Must come before the test below, which uses the label's visibility as the answer to whether
    // the index is foreign.
    ExibeCotacaoDia();
    if (LabelCotacaoDia->Visible) {
      data::Query cotacao;
      cotacao.Name = "Q_CotacaoDia";
      // Gives the current day, " - R$ " and the rate with five decimals. A rate of 5.25 is written
      // with the digits 525000 and the session's decimal separator after the 5; a rate below 1 has
      // no leading zero.
      cotacao.SQL.SetText("SELECT /*PRG #4049*/ TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') || ' - R$ ' || "
                          "TO_CHAR(korva_fin.valor_indice(:INDICE, TRUNC(SYSDATE)), 'FM9999D00000') COTACAO FROM DUAL");
      cotacao.ParamByName("INDICE").SetValue(indice);
      cotacao.Open();
      titulo.FieldByName("COTACAO_DIA").SetValue(cotacao.FieldByName("COTACAO").Value());
    }
  }
  // The value's display format (the index's) is the one of every amount of the receivable.
  const std::string formato = titulo.FieldByName("VALOR").DisplayFormat;
  // FindField lets a column be absent from the receivable's query; FieldByName is kept for those
  // the code cannot do without.
  for (const char* campo : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
    if (data::Field* field = titulo.FindField(campo)) field->DisplayFormat = formato;
  // The payments get the same format, but just while their query is open.
  if (Q_Baixa.Active()) Q_Baixa.FieldByName("VALOR").DisplayFormat = formato;
}

// An empty index is not foreign. A missing moeda_nacional setting reads as 0, so then an index
// other than 0 counts as foreign.
void TF_Titulo_Receber_Novo_Detalhe::ExibeCotacaoDia() {
  const Variant indice = Titulo().FieldByName("CODIGO_INDICE").Value();
  const bool estrangeira =
      !indice.IsNullOrEmpty() && NumeroOuZero(indice) != NumeroOuZero(ValorConfig("moeda_nacional"));
  LabelCotacaoDia->Visible = estrangeira;
  DBTextCotacaoDia->Visible = estrangeira;
}

// Brings the form in line with the chosen origin: first the common fields are opened, then the
// origin document, the emitter and the bank are adjusted. Position 1 is the forecast and position
// 2 the invoiced receivable.
void TF_Titulo_Receber_Novo_Detalhe::RG_OrigemClick(TObject* /*Sender*/) {
  ConfiguraEnvioAprovacao();
  data::Query& titulo = Titulo();
  const int origem = RG_Origem->ItemIndex();
  // Choosing the forecast drops the customer already given, but not while the record is merely
  // being viewed.
  if (origem == 1 && EmEdicao(titulo)) titulo.FieldByName("CODIGO_CLIENTE").Clear();
  // Opens these fields whatever the origin, and so also lifts the lock that a collection species
  // may have put on the bank field.
  for (TControl* controle : std::initializer_list<TControl*>{DBEditCliente, B_PesquisaCliente, DBEditEmpenho,
                                                             B_PesquisaEmpenho, DBEditBanco})
    controle->Enabled = true;
  B_PesquisaBanco->Visible = true;
  // The document the receivable came from is shown for an invoiced one.
  const bool faturamento = origem == 2;
  // The query is reopened with the current key, so the document of another receivable is not
  // displayed.
  if (faturamento) {
    Q_Documento.Close();
    Q_Documento.ParamByName("Sequencial").SetValue(titulo.FieldByName("CHAVE").Value());
    Q_Documento.Open();
  }
  LabelDocumentoOrigem->Visible = faturamento;
  DBTextDocumentoOrigem->Visible = faturamento;
  // Invoiced and forecast receivables always name their emitter; the others only where the
  // tenant uses emitters.
  const bool emitente = origem == 1 || origem == 2 || Config("utiliza_emitente_titulo") != 0;
  DBEditEmitente->Enabled = emitente;
  B_PesquisaEmitente->Enabled = emitente;
  // The colour follows the enabled state, so that a closed field looks closed.
  DBEditEmitente->Color = emitente ? clWindow : clBtnFace;
  if (origem == 1 || origem == 2) DBEditBanco->Color = clWindow;
  HabilitaContaCorrente();
}

// Recalculates what hangs on the value: the exchange amounts of a new record, the foreign currency
// panel and, for origin "D", the daily interest and fine. It uses mora and multa as left by
// DBEditEspecieCobrancaExit, so changing the species shows in the amounts at the next exit from
// the value.
void TF_Titulo_Receber_Novo_Detalhe::DBEditValorExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  // Limited to a record being inserted; editing a stored one leaves its exchange amounts alone.
  if (titulo.State() == data::dsInsert) CalculaValoresCambio();
  const Variant indice = titulo.FieldByName("CODIGO_INDICE").Value();
  if (NumeroOuZero(indice) != NumeroOuZero(ValorConfig("moeda_nacional"))) {
    ExibePainelMoeda(true);
    std::string cifra;
    CifraIndice(cifra, indice);
    LabelMoedaEstrangeira->Caption = cifra;
  } else {
    ExibePainelMoeda(false);
  }
  if (titulo.FieldByName("ORIGEM").AsString() != "D") return;
  const double valor = titulo.FieldByName("VALOR").AsFloat();
  // Compared in capitals, so the case in which the setting was entered does not matter. An empty
  // setting gives an empty text and counts as another method.
  const auto metodo = [](const char* coluna) {
    const Variant valor = ValorConfig(coluna);
    return valor.IsNullOrEmpty() ? std::string() : UpperCase(valor.AsString());
  };
  // Under "METODO_C" the species' daily interest is an amount and its fine a percentage of the
  // value; under any other method the other way round.
  if (mora != 0) {
    // With a value of 1000 and mora 0.2, "METODO_C" writes 0.2 a day, and another method writes
    // 1000 * 0.2 / 100 = 2. The field is then closed, because the amount comes from the species.
    titulo.FieldByName("MORA_DIARIA").SetAsFloat(metodo("calculo_mora") == "METODO_C" ? mora : valor * mora / 100);
    AlteraModoEdicao(DBEditMoraDiaria, false);
  } else {
    // Without a prescribed interest the amount typed by the user is kept and stays open.
    AlteraModoEdicao(DBEditMoraDiaria, true);
  }
  if (multa != 0) {
    // With a value of 1000 and multa 2, "METODO_C" writes 1000 * 2 / 100 = 20, and another method
    // writes 2.
    titulo.FieldByName("MULTA").SetAsFloat(metodo("calculo_multa") == "METODO_C" ? valor * multa / 100 : multa);
    AlteraModoEdicao(DBEditMulta, false);
  } else {
    AlteraModoEdicao(DBEditMulta, true);
  }
}

// Opens the date before an amount is known, so that the user can tab on to it; the exit closes it
// again if the discount turns out to be zero.
void TF_Titulo_Receber_Novo_Detalhe::DBEditDescontoEnter(TObject* /*Sender*/) {
  AlteraModoEdicao(DBEditDataDesconto, true);
}

// Stores 0 in place of an empty discount before AjustaDataDesconto looks at it.
void TF_Titulo_Receber_Novo_Detalhe::DBEditDescontoExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (EmEdicao(titulo) && titulo.FieldByName("DESCONTO").IsNull()) titulo.FieldByName("DESCONTO").SetAsFloat(0);
  AjustaDataDesconto();
}

// Leaving the exchange closing value runs the discount rule again, with the same effect on an
// empty discount.
void TF_Titulo_Receber_Novo_Detalhe::DBEditValorFechamentoCambioExit(TObject* Sender) { DBEditDescontoExit(Sender); }

// The date stays as it is when the discount field is enabled and its amount is not zero. In the
// other cases it is closed for typing.
void TF_Titulo_Receber_Novo_Detalhe::AjustaDataDesconto() {
  data::Query& titulo = Titulo();
  if (DBEditDesconto->Enabled && NumeroOuZero(titulo.FieldByName("DESCONTO").Value()) != 0) return;
  // The date is erased only for a zero discount in an enabled field. Where the discount is
  // disabled, the stored date is kept and merely locked.
  if (DBEditDesconto->Enabled && EmEdicao(titulo)) titulo.FieldByName("DATA_DESCONTO").Clear();
  DBEditDataDesconto->ReadOnly = true;
  // Taken out of the tab order too, so the keyboard does not stop at a field that accepts nothing.
  DBEditDataDesconto->TabStop = false;
  DBEditDataDesconto->Color = clMenu;
}

// Copies the original due date to the due date for a new receivable, or when gerou_parcela is 1.
// In other cases the two dates stay independent.
void TF_Titulo_Receber_Novo_Detalhe::DBEditVencimentoOriginalExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (titulo.State() != data::dsInsert && gerou_parcela != 1) return;
  // A stored record may still be in browse mode here, and a field can be assigned only in insert
  // or edit mode.
  if (!EmEdicao(titulo)) titulo.Edit();
  titulo.FieldByName("DATA_VENCIMENTO").SetValue(titulo.FieldByName("DATA_VENCIMENTO_ORIGINAL").Value());
  // The due date now follows the original one, so it is closed and the focus goes on to the index,
  // if that can take it.
  DBEditVencimento->Enabled = false;
  if (DBEditIndice->CanFocus()) DBEditIndice->SetFocus();
}

// The index list is read just when the tab is visible, and closed first so that it is fetched
// afresh.
void TF_Titulo_Receber_Novo_Detalhe::ExibeLucrosPerdas() {
  TabSheet7->TabVisible = Config("controla_lucro_perda") == 1;
  if (TabSheet7->TabVisible) {
    Q_IndiceLucroPerda.Close();
    Q_IndiceLucroPerda.Open();
  }
}

// Recalculates the value when the index field is left. The database works from the stored row, so
// changes to the value or due date not yet saved do not count. An open value of 200 at an index of
// 1.5 gives 300.
void TF_Titulo_Receber_Novo_Detalhe::DBLookupIndiceLucroPerdaExit(TObject* /*Sender*/) {
  data::Query& titulo = Titulo();
  if (!EmEdicao(titulo)) return;
  data::Query valor;
  valor.Name = "Q_ValorLucroPerda";
  valor.SQL.SetText(kSqlValorLucroPerda);
  valor.ParamByName("INDICE").SetValue(titulo.FieldByName("CODIGO_INDICE_LUCRO_PERDA").Value());
  valor.ParamByName("CHAVE").SetValue(titulo.FieldByName("CHAVE").Value());
  valor.Open();
  // A receivable not stored yet keeps its value.
  if (!valor.IsEmpty()) titulo.FieldByName("VALOR_LUCRO_PERDA").SetValue(valor.FieldByName("VALOR").Value());
}

}  // namespace korva::finance
