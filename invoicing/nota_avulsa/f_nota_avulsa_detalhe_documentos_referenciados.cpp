// The manual-invoice referenced-documents chooser: filters, candidate documents and the
// insertion of the chosen references in one transaction.
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_documentos_referenciados.h"

#include <exception>

#include "frame/errors/mensagem_erro.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

namespace {

// Electronic notes of the entity, of the category (any for 0), of the kind (0 entry, 1 exit; 2
// finds none) emitted in the period, that the note does not reference yet and that are not the
// note itself.
constexpr const char* kSqlDocumentos = R"(/*PRG #4486*/
SELECT 0 SELECIONAR,
       DECODE(NF.TIPO_DOCUMENTO, 0, 'Entrada', 'Saída') TIPO_DOCUMENTO,
       M.CODIGO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.CATEGORIA, NF.DATA_EMISSAO, NF.CHAVE_ACESSO,
       NF.VALOR_TOTAL, NF.ID_NOTA_FISCAL
  FROM korva_nfe.NOTA_FISCAL NF
 INNER JOIN korva_fis.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD
 INNER JOIN korva_ven.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND (NF.CATEGORIA = :CATEGORIA OR :CATEGORIA = 0)
   AND NF.TIPO_DOCUMENTO = :TIPO_DOCUMENTO
   AND NF.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL
   AND NOT EXISTS (SELECT 1 FROM korva_mat.NOTA_SAIDA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
                      AND D.ID_NOTA_FISCAL_REFERENCIADA = NF.ID_NOTA_FISCAL)
   AND NOT (NF.TIPO_DOCUMENTO = 1 AND NVL(NF.SEQUENCIAL_NOTA, -1) = :SEQUENCIAL_NOTA_SAIDA)
 ORDER BY NF.DATA_EMISSAO)";

// Writes one reference row per execution. InsereReferencia binds all four parameters each time and
// leaves one of the last two null: a chosen note is stored by its ID_NOTA_FISCAL, a third party's
// document by its access key.
constexpr const char* kSqlInsereDocumento = R"(/*PRG #4486*/
BEGIN
  INSERT INTO korva_mat.NOTA_SAIDA_DOCUMENTOS
    (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL_REFERENCIADA, CHAVE_ACESSO)
  VALUES (:ID_NOTA_SAIDA_DOCUMENTOS, :SEQUENCIAL_NOTA_SAIDA, :ID_NOTA_FISCAL_REFERENCIADA, :CHAVE_ACESSO);
END;)";

// Adds a column that can't be edited. The tick column SELECIONAR is built apart from this helper
// because the user has to be able to change it.
TGridColumn* Coluna(TForm& form, TGridView* grade, const std::string& name, const std::string& campo,
                    const std::string& titulo) {
  TGridColumn* coluna = form.Add<TGridColumn>(name, grade);
  coluna->FieldName = campo;
  coluna->Caption = titulo;
  coluna->Editing = false;
  return coluna;
}

// A number typed in a filter edit; anything else counts as 0 (no entity, every category).
double Numero(const TEdit* edit) { return StrToFloatDef(Trim(edit->Text()), 0); }

}  // namespace

// A builder is registered because the constructor needs the list's Q_Nota_Saida besides the owner.
// The form keeps a reference to that query, so the list must outlive it.
KORVA_REGISTER_FORM_BUILT(TF_Nota_Avulsa_Detalhe_Documentos_Referenciados, TF_Nota_Avulsa,
                          [](TComponent& owner, TF_Nota_Avulsa& lista) {
                            return new TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(&owner, lista.Q_Nota_Saida);
                          });

TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(
    TComponent* owner, data::Query& Q_Nota_Saida)
    : TF_Consult_Form(owner), Q_Documentos("Data_Base"), Q_InsereDocumentos("Data_Base"), nota_(Q_Nota_Saida) {
  SetName("F_Nota_Avulsa_Detalhe_Documentos_Referenciados");
  Caption = "Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados";
  // These inherited toolbar buttons have no use in this chooser. They are hidden rather than
  // removed, so base code can still refer to them.
  for (TControl* proprio : std::initializer_list<TControl*>{B_Sair, b_legenda, b_grafico, b_detalhe, b_imprime})
    proprio->Visible = false;
  blocaliza = AddToolbarButton(*this, ToolBar1, "blocaliza", "&Localizar", "Localizar os documentos");
  bConfirmar = AddToolbarButton(*this, ToolBar1, "bConfirmar", "&Confirmar", "Inserir os documentos escolhidos");
  bCancelar = AddToolbarButton(*this, ToolBar1, "bCancelar", "C&ancelar", "Fechar sem inserir");

  RBNotaEntrada = Add<TRadioButton>("RBNotaEntrada");
  RBNotaEntrada->Caption = "Entrada";
  RBNotaSaida = Add<TRadioButton>("RBNotaSaida");
  RBNotaSaida->Caption = "Saída";
  // Outbound notes are the starting kind. The button is checked before its OnClick is assigned
  // below; with the handler in place, a click event raised here would reach panels and a grid that
  // don't exist yet.
  RBNotaSaida->SetChecked(true);
  rdbTerceiro = Add<TRadioButton>("rdbTerceiro");
  rdbTerceiro->Caption = "Terceiro";

  PnlFiltros = Add<TPanel>("PnlFiltros");
  Add<TLabel>("Label1", PnlFiltros)->Caption = "Categoria";
  EdtCategora = Add<TEdit>("EdtCategora", PnlFiltros);
  // 0 stands for every category, both here and in the SQL condition of the search.
  EdtCategora->SetText("0");
  BCategoria = Add<TSpeedButton>("BCategoria", PnlFiltros);
  LblCategoria = Add<TLabel>("LblCategoria", PnlFiltros);
  Add<TLabel>("Label2", PnlFiltros)->Caption = "Entidade";
  EdtEntidade = Add<TEdit>("EdtEntidade", PnlFiltros);
  BEntidade = Add<TSpeedButton>("BEntidade", PnlFiltros);
  LblEntidade = Add<TLabel>("LblEntidade", PnlFiltros);
  Add<TLabel>("Label3", PnlFiltros)->Caption = "Emissão";
  EdtDataEmissaoInicial = Add<TDateEdit>("EdtDataEmissaoInicial", PnlFiltros);
  Add<TLabel>("Label4", PnlFiltros)->Caption = "a";
  EdtDataEmissaoFinal = Add<TDateEdit>("EdtDataEmissaoFinal", PnlFiltros);
  pnlChave = Add<TPanel>("pnlChave");
  Add<TLabel>("Label5", pnlChave)->Caption = "Chave Acesso";
  edtChaveAcesso = Add<TEdit>("edtChaveAcesso", pnlChave);

  Q_Documentos.Name = "Q_Documentos";
  Q_Documentos.SQL.SetText(kSqlDocumentos);
  UPD_Documentos.Name = "UPD_Documentos";
  // SELECIONAR is a literal in the query, with no table column behind it. Cached updates make it
  // possible to tick a row, and this comment-only statement gives the update object nothing to
  // write to the notes.
  UPD_Documentos.ModifySQL.SetText("/* the choice is kept in memory only */");
  Q_Documentos.SetUpdateObject(&UPD_Documentos);
  Q_Documentos.SetCachedUpdates(true);
  DsDocumentos.SetDataSet(&Q_Documentos);
  Q_InsereDocumentos.Name = "Q_InsereDocumentos";
  Q_InsereDocumentos.SQL.SetText(kSqlInsereDocumento);

  cxGrid2 = Add<TGridView>("cxGrid2");
  cxGrid2->SetDataSource(&DsDocumentos);
  cxGrid2Selecionar = Add<TGridColumn>("cxGrid2Selecionar", cxGrid2);
  cxGrid2Selecionar->FieldName = "SELECIONAR";
  // The values 1 and 0 must stay in step with the literal 0 that the query selects and with the
  // comparison with 1 in bConfirmarClick.
  cxGrid2Selecionar->Properties.Kind = TGridColumnKind::CheckBox;
  cxGrid2Selecionar->Properties.ValueChecked = Variant(1);
  cxGrid2Selecionar->Properties.ValueUnchecked = Variant(0);
  Coluna(*this, cxGrid2, "cxGrid2Especie", "ESPECIE", "Espécie");
  Coluna(*this, cxGrid2, "cxGrid2Serie", "SERIE", "Série");
  Coluna(*this, cxGrid2, "cxGrid2Documento", "NUMERO_DOCUMENTO", "Documento");
  Coluna(*this, cxGrid2, "cxGrid2Categoria", "CATEGORIA", "Categoria");
  Coluna(*this, cxGrid2, "cxGrid2Emissao", "DATA_EMISSAO", "Emissão");
  Coluna(*this, cxGrid2, "cxGrid2Chave", "CHAVE_ACESSO", "Chave de Acesso");
  // Hidden from the user but needed: bConfirmarClick reads the key of each ticked note from the
  // grid by this field name.
  Coluna(*this, cxGrid2, "cxGrid2IdNotaFiscal", "ID_NOTA_FISCAL", "")->Visible = false;

  // Handlers are attached last, once the controls they touch exist and the starting values are
  // set.
  RBNotaEntrada->OnClick = [this](TObject* sender) { RBNotaEntradaClick(sender); };
  RBNotaSaida->OnClick = [this](TObject* sender) { RBNotaSaidaClick(sender); };
  rdbTerceiro->OnClick = [this](TObject* sender) { rdbTerceiroClick(sender); };
  BCategoria->OnClick = [this](TObject* sender) { BCategoriaClick(sender); };
  EdtCategora->OnExit = [this](TObject* sender) { EdtCategoraExit(sender); };
  BEntidade->OnClick = [this](TObject* sender) { BEntidadeClick(sender); };
  EdtEntidade->OnExit = [this](TObject* sender) { EdtEntidadeExit(sender); };
  blocaliza->OnClick = [this](TObject* sender) { blocalizaClick(sender); };
  bConfirmar->OnClick = [this](TObject* sender) { bConfirmarClick(sender); };
  // Closing is enough to cancel, as ticks live in memory and rows are inserted in bConfirmarClick
  // alone.
  bCancelar->OnClick = [this](TObject*) { Close(); };
}

// Proposes a period and the note's customer, and expects nota_ to stand on the note being edited.
// The period runs from 30 days back to the current day: on 31 March it goes from 1 March to 31
// March.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::FormShow(TObject* Sender) {
  TF_Consult_Form::FormShow(Sender);
  const TDateTime hoje = Trunc(DataServidor());
  EdtDataEmissaoInicial->SetDate(hoje - 30);
  EdtDataEmissaoFinal->SetDate(hoje);
  EdtEntidade->SetText(nota_.FieldByName("CODIGO_CLIENTE").IsNull()
                           ? std::string()
                           : FloatToStr(nota_.FieldByName("CODIGO_CLIENTE").AsFloat()));
  // The exit handler is called directly because filling the edit from code is not the user leaving
  // it; without the call the entity name would stay blank.
  EdtEntidadeExit(EdtEntidade);
  // The candidates are read when the user searches or changes the kind.
  AlternaModoTerceiro(false);
}

// Switches between two exclusive layouts, so the key panel and the filters with the grid are not
// shown together. It changes visibility and enabling alone: the candidates already read, and their
// ticks, stay in memory while the grid is hidden.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::AlternaModoTerceiro(bool terceiro) {
  pnlChave->Enabled = terceiro;
  pnlChave->Visible = terceiro;
  for (TControl* filtro : std::initializer_list<TControl*>{PnlFiltros, cxGrid2}) {
    filtro->Enabled = !terceiro;
    filtro->Visible = !terceiro;
  }
}

// Entry and exit categories come from different tables, so a code chosen for one kind may mean
// something else for the other. Both kind handlers reset it, and the exit handler brings the label
// back to "<Todas>".
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::LimpaCategoria() {
  EdtCategora->SetText("0");
  EdtCategoraExit(EdtCategora);
}

// Acts when the button ends up checked. The category has to be cleared before the search, which
// reads the edit: a leftover exit category 12 would otherwise filter the entry notes.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::RBNotaEntradaClick(TObject* /*Sender*/) {
  if (!RBNotaEntrada->Checked()) return;
  AlternaModoTerceiro(false);
  LimpaCategoria();
  blocalizaClick(blocaliza);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::RBNotaSaidaClick(TObject* /*Sender*/) {
  if (!RBNotaSaida->Checked()) return;
  AlternaModoTerceiro(false);
  LimpaCategoria();
  blocalizaClick(blocaliza);
}

// Runs no search, unlike the other two kinds. Candidates read earlier stay open behind the key
// panel until bConfirmarClick replaces them.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::rdbTerceiroClick(TObject* /*Sender*/) {
  if (rdbTerceiro->Checked()) AlternaModoTerceiro(true);
}

// Looks the code up in the table of the checked kind: entry categories for "Entrada", order
// categories otherwise. A null result leaves the current category as it was.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::BCategoriaClick(TObject* /*Sender*/) {
  if (EdtCategora->CanFocus()) EdtCategora->SetFocus();
  const Variant codigo = F_PesquisaGlobal5->Open(
      RBNotaEntrada->Checked()
          ? "SELECT /*PRG #4486*/ SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\" "
            "FROM korva_mat.CATEGORIA_NOTA_ENTRADA ORDER BY SEQUENCIAL_CATEGORIA_ENTRADA"
          : "SELECT /*PRG #4486*/ SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Descrição\" "
            "FROM korva_ven.CATEGORIA_PEDIDO ORDER BY SEQUENCIAL_CATEGORIA_PEDIDO",
      1, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  EdtCategora->SetText(FloatToStr(codigo.AsDouble()));
  EdtCategoraExit(EdtCategora);
}

// An empty edit is normalised to "0", so "all categories" has one spelling on screen. A code that
// isn't found is kept and its label goes blank; the search still filters by it.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EdtCategoraExit(TObject* /*Sender*/) {
  const std::string categoria = Trim(EdtCategora->Text());
  if (categoria.empty() || categoria == "0") {
    LblCategoria->Caption = "<Todas>";
    EdtCategora->SetText("0");
    return;
  }
  const Variant descricao =
      RBNotaEntrada->Checked()
          ? BuscaValor("korva_mat.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                       Variant(categoria))
          : BuscaValor("korva_ven.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "", Variant(categoria));
  LblCategoria->Caption = descricao.IsNull() ? std::string() : descricao.AsString();
}

// The list offers entities that are registered as supplier or customer. A code typed by hand is
// looked up among all entities in EdtEntidadeExit, without that restriction.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::BEntidadeClick(TObject* /*Sender*/) {
  if (EdtEntidade->CanFocus()) EdtEntidade->SetFocus();
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #4486*/ E.CODIGO_ENTIDADE \"Código\", E.NOME \"Razão Social\" FROM korva_ven.ENTIDADE E "
      "WHERE EXISTS (SELECT 1 FROM korva_mat.FORNECEDOR F WHERE F.ID_ENTIDADE = E.ID_ENTIDADE) "
      "OR EXISTS (SELECT 1 FROM korva_fin.CLIENTE C WHERE C.ID_ENTIDADE = E.ID_ENTIDADE)",
      1, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  EdtEntidade->SetText(FloatToStr(codigo.AsDouble()));
  EdtEntidadeExit(EdtEntidade);
}

// Refreshes the name and refuses nothing: an empty or unknown code just blanks the label. The
// search then uses the code as it stands, with 0 for an empty edit.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EdtEntidadeExit(TObject* /*Sender*/) {
  const std::string entidade = Trim(EdtEntidade->Text());
  const Variant nome =
      entidade.empty() ? Variant::Null()
                       : BuscaValor("korva_ven.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", Variant(entidade));
  LblEntidade->Caption = nome.IsNull() ? std::string() : nome.AsString();
}

// Rereads the candidates from the current filters. Ticks are lost on each run, because the query
// returns SELECIONAR as 0 for all rows. vSeqeuncialNotaSaida must be set beforehand, since it
// excludes the note itself and the documents it already references.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::blocalizaClick(TObject* /*Sender*/) {
  Q_Documentos.Close();
  Q_Documentos.ParamByName("CODIGO_ENTIDADE").SetAsFloat(Numero(EdtEntidade));
  Q_Documentos.ParamByName("CATEGORIA").SetAsFloat(Numero(EdtCategora));
  // Entrada gives 0, Saída gives 1 and Terceiro gives 2. No note matches 2, so that search empties
  // the candidate list on purpose.
  Q_Documentos.ParamByName("TIPO_DOCUMENTO").SetAsInteger(RBNotaEntrada->Checked() ? 0 : RBNotaSaida->Checked() ? 1 : 2);
  Q_Documentos.ParamByName("DATA_INICIAL").SetAsDateTime(EdtDataEmissaoInicial->Date());
  Q_Documentos.ParamByName("DATA_FINAL").SetAsDateTime(EdtDataEmissaoFinal->Date());
  Q_Documentos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(vSeqeuncialNotaSaida);
  Q_Documentos.Open();
}

// Inserts one reference and leaves the transaction to the caller, so several calls succeed or fail
// together. Pass one value and Variant::Null() for the other.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::InsereReferencia(const Variant& notaFiscal,
                                                                       const Variant& chaveAcesso) {
  // The key is drawn before each insert. Sequence values are not given back by a rollback, so gaps
  // in the numbering are normal.
  Q_InsereDocumentos.ParamByName("ID_NOTA_SAIDA_DOCUMENTOS")
      .SetAsFloat(ProximoValorSequencia("korva_mat.sq_nota_saida_documento"));
  Q_InsereDocumentos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(vSeqeuncialNotaSaida);
  Q_InsereDocumentos.ParamByName("ID_NOTA_FISCAL_REFERENCIADA").SetValue(notaFiscal);
  Q_InsereDocumentos.ParamByName("CHAVE_ACESSO").SetValue(chaveAcesso);
  Q_InsereDocumentos.ExecSQL();
}

// Inserts the ticked notes, or one third-party key, as a single transaction. The form closes only
// after the commit; a warning or an error rolls back and leaves it open for the user to correct
// the input.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::bConfirmarClick(TObject* /*Sender*/) {
  const bool terceiro = rdbTerceiro->Checked();
  // The hidden grid may still hold ticked notes from an earlier search. Searching with kind 2
  // empties it, so the loop below adds nothing and the access key is the one reference inserted.
  if (terceiro) blocalizaClick(blocaliza);
  data::Database& database = Q_InsereDocumentos.GetDatabase();
  // A transaction that is already open is joined instead of nested, and the Commit or Rollback
  // below then ends it as a whole.
  if (!database.InTransaction()) database.StartTransaction();
  // Undone before the warning is shown: no other clerk's write waits while it is read.
  const auto desiste = [&database](const std::string& mensagem) {
    if (database.InTransaction()) database.Rollback();
    MessageDlg(mensagem, mtWarning, {mbOK});
  };
  try {
    int inseridos = 0;
    if (Q_Documentos.Active()) {
      // Goes through the rows as the grid shows them; `registro` is a record number that
      // RecordValue resolves. Without an open query there is nothing to visit, which is the case
      // when the user confirms before searching.
      for (const int registro : cxGrid2->DisplayOrder()) {
        if (cxGrid2->RecordValue(registro, "SELECIONAR").AsInteger() != 1) continue;
        InsereReferencia(cxGrid2->RecordValue(registro, "ID_NOTA_FISCAL"), Variant::Null());
        ++inseridos;
      }
    }
    if (terceiro) {
      const std::string chave = edtChaveAcesso->Text();
      if (Trim(chave).empty())
        return desiste("Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados");
      // The length is taken from the text as typed, not from the trimmed copy used for the empty
      // test: 44 characters followed by a space count as 45 and are refused.
      if (Length(chave) != 44) return desiste("Chave de Acesso deve possuir 44 dígitos");
      InsereReferencia(Variant::Null(), Variant(chave));
      ++inseridos;
    }
    // Reached with 0 when no row was ticked. Committing here would close the form as if something
    // had been stored.
    if (inseridos == 0)
      return desiste("Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados");
    database.Commit();
  } catch (const std::exception& erro) {
    // One failed insert undoes the ones before it: if the third of five fails, none of the five
    // stays. The rollback comes before the message, so no lock is held while it is read.
    if (database.InTransaction()) database.Rollback();
    MessageDlg("Problemas ao Inserir Documentos Referenciados\n" + MensagemDoErro(erro), mtError, {mbOK});
    return;
  }
  Close();
}

}  // namespace korva::invoicing
