/*
 * Lists EPEC notes that are not yet authorised and sends the ticked ones through the manager. The
 * constructor builds the controls and empties this dialog's IN-list before the first show opens
 * the query. A run writes the ticked ids to the IN-lists, reopens the manager's selection, narrows
 * the list to the ticks and hands it to the manager's resolve, then copies the manager's log here.
 * The query events drive the labels: opening rewrites them all, and moving the cursor during a run
 * advances the sent counter.
 */
#include "edoc/dialogs/f_edoc_contingencia_epec.h"

#include <algorithm>

#include "edoc/manager/edoc_form.h"
#include "frame/files/grid_export.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_clausula_in.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

// Holds the instance built last: the constructor sets it and the destructor clears it.
TF_eDocContingenciaEPEC* F_eDocContingenciaEPEC = nullptr;

namespace {

// The pending and rejected notes issued in EPEC, and those run here before, with the three
// counts of the whole result.
constexpr const char* kCriterio =
    "((x.forma_emissao = 4 AND x.situacao IN ('P', 'R'))"
    " OR x.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 2))";

// The three counts are scalar subqueries, so each row carries the same totals and a reader can
// take them from whatever row is current. An empty result has no row to carry them, which is why
// readers test IsEmpty first. The condition is written twice, with alias x for the counts and
// alias n for the rows. Both must change together or the totals stop matching the list.
std::string SqlNotas() {
  // Builds one count column. The situations come already quoted, as in "'R', 'P'", because they go
  // straight into the IN list; an empty string leaves that condition out and counts the whole
  // result. So "'A'" gives "AND x.situacao IN ('A')" and the alias qtd_autorizados.
  auto contagem = [](const std::string& situacoes, const std::string& nome) {
    return "       (SELECT COUNT(*) FROM korva_nfe.nota_fiscal x WHERE " + std::string(kCriterio) +
           (situacoes.empty() ? std::string() : " AND x.situacao IN (" + situacoes + ")") + ") " + nome;
  };
  // Situations P, D and R start ticked and the others unticked, so a note that a run has brought
  // to 'A' comes back unticked when the list is reopened. The (+) outer joins keep notes without a
  // model or a registered recipient; NVL then supplies '55' and the name stored on the note
  // itself.
  return "SELECT DECODE(n.situacao, 'P', 1, 'D', 1, 'R', 1, 0) sel,\n"
         "       NVL(m.codigo, '55') modelo,\n"
         "       n.especie,\n"
         "       n.serie,\n"
         "       n.numero_documento,\n"
         "       SUBSTR(korva_nfe.descricao_situacao(n.situacao), 1, 100) situacao_nota,\n"
         "       SUBSTR(korva_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) modo,\n"
         "       n.categoria,\n"
         "       n.id_entidade_dest,\n"
         "       en.codigo_entidade codigo_entidade_dest,\n"
         "       n.dest_razao_social nome_dest,\n"
         "       n.data_emissao,\n"
         "       n.data_saida_entrada,\n"
         "       n.valor_total,\n"
         "       n.usuario_criacao || ' ' || TO_CHAR(n.data_criacao, 'DD/MM/YYYY HH24:MI:SS') criacao,\n"
         "       n.id_nota_fiscal,\n"
         "       n.chave_acesso,\n"
         "       n.situacao,\n"
         "       n.codigo_empresa,\n"
         "       n.tipo_documento,\n"
         "       n.forma_emissao,\n"
         "       n.peso_bruto,\n"
         "       NVL(en.razao_social, n.dest_razao_social) razao,\n" +
         contagem("'R', 'P'", "qtd_erros") + ",\n" + contagem("'A'", "qtd_autorizados") + ",\n" +
         contagem("", "qtd_total") +
         "\n  FROM korva_nfe.nota_fiscal n, korva_fis.modelo_documento_efd m, korva_ven.entidade en\n"
         " WHERE m.id_modelo_documento_efd(+) = n.id_modelo_documento_efd\n"
         "   AND en.id_entidade(+) = n.id_entidade_dest\n"
         "   AND ((n.forma_emissao = 4 AND n.situacao IN ('P', 'R'))\n"
         "        OR n.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 2))\n"
         " ORDER BY n.numero_documento";
}

// The electronic note rebuilt from its source document, item by item by origin, each item once
// and in the order the note was first written with.
constexpr const char* kSqlRegerarNFe = R"(BEGIN
  korva.pkg_rpl.enable_replication_mode;
  BEGIN
    FOR n IN (SELECT sequencial_nota, origem FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota_fiscal) LOOP
      korva_nfe.pkg_nota_fiscal.gerar_nfe(n.sequencial_nota, n.origem, 1);
      IF n.origem = 'F' THEN
        FOR i IN (SELECT id_item_saida_produto id_item FROM korva_ven.item_saida_produto
                   WHERE sequencial_nota_saida = n.sequencial_nota
                   ORDER BY id_item_saida_produto) LOOP
          korva_nfe.pkg_item_nota.gerar_item_nfe(i.id_item, n.origem, 1);
        END LOOP;
      ELSIF n.origem = 'A' THEN
        FOR i IN (SELECT sequencial_item_nota_servico id_item FROM korva_mat.item_nota_servico
                   WHERE sequencial_nota_saida = n.sequencial_nota
                   ORDER BY sequencial_item_nota_servico) LOOP
          korva_nfe.pkg_item_nota.gerar_item_nfe(i.id_item, n.origem, 1);
        END LOOP;
      ELSIF n.origem = 'ES' THEN
        FOR i IN (SELECT sequencial_item_entrada id_item FROM korva_mat.item_entrada
                   WHERE sequencial_nota_entrada = n.sequencial_nota
                   ORDER BY sequencial_item_entrada) LOOP
          korva_nfe.pkg_item_nota.gerar_item_nfe(i.id_item, n.origem, 1);
        END LOOP;
      ELSIF n.origem = 'DS' THEN
        FOR i IN (SELECT di.id_devolucao_cliente_item id_item
                    FROM korva_ven.devolucao_cliente_item di, korva_ven.devolucao_cliente d
                   WHERE di.id_devolucao_cliente = d.id_devolucao_cliente
                     AND EXISTS (SELECT 1 FROM korva_ven.devolucao_cliente_nota dn
                                  WHERE dn.id_devolucao_cliente = d.id_devolucao_cliente
                                    AND dn.sequencial_nota_entrada = n.sequencial_nota)
                   ORDER BY di.id_devolucao_cliente_item) LOOP
          korva_nfe.pkg_item_nota.gerar_item_nfe(i.id_item, n.origem, 1);
        END LOOP;
      ELSIF n.origem = 'DE' THEN
        FOR i IN (SELECT idv.id_item_nota_devolucao id_item
                    FROM korva_pec.item_nota_devolucao idv, korva_mat.nota_devolucao d
                   WHERE idv.id_nota_devolucao = d.sequencial_nota_devolucao
                     AND d.sequencial_nota_saida = n.sequencial_nota
                     AND EXISTS (SELECT 1 FROM korva_mat.entrada_nota_devolucao ed
                                  WHERE ed.sequencial_nota_devolucao = d.sequencial_nota_devolucao)
                   ORDER BY idv.id_item_nota_devolucao) LOOP
          korva_nfe.pkg_item_nota.gerar_item_nfe(i.id_item, n.origem, 1);
        END LOOP;
      END IF;
      IF n.origem IN ('FEA', 'FE') THEN
        FOR i IN (SELECT id_item_especie_nota id_item FROM korva_pec.item_especie_nota
                   WHERE sequencial_nota_entrada = n.sequencial_nota
                   ORDER BY id_item_especie_nota) LOOP
          korva_nfe.pkg_item_nota.gerar_item_nfe(i.id_item, 'FEA', 1);
        END LOOP;
      END IF;
      IF n.origem IN ('FEM', 'FE') THEN
        FOR i IN (SELECT id_item_descricao_nota id_item FROM korva_pec.item_descricao_nota
                   WHERE sequencial_nota_entrada = n.sequencial_nota
                   ORDER BY id_item_descricao_nota) LOOP
          korva_nfe.pkg_item_nota.gerar_item_nfe(i.id_item, 'FEM', 1);
        END LOOP;
      END IF;
    END LOOP;
  EXCEPTION
    WHEN OTHERS THEN
      korva.pkg_rpl.disable_replication_mode;
      RAISE;
  END;
  korva.pkg_rpl.disable_replication_mode;
END;)";

TSpeedButton* Botao(TF_eDocContingenciaEPEC& form, const std::string& name, const std::string& caption,
                    const std::string& hint) {
  return AddToolbarButton(form, form.ToolBar1, name, caption, hint);
}

// Makes a read-only column named after its field, for example "DBTVNotaSERIE", and returns it so
// that the caller can go on setting it, as VALOR_TOTAL does with its format.
TGridColumn* Coluna(TF_eDocContingenciaEPEC& form, const std::string& field, const std::string& caption) {
  TGridColumn* column = form.Add<TGridColumn>("DBTVNota" + field, form.DBTVNota);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  return column;
}

}  // namespace

// The builder passes the manager as owner and ignores the first argument, because the constructor
// takes its manager from the owner.
KORVA_REGISTER_FORM_BUILT(TF_eDocContingenciaEPEC, TF_eDoc,
                          [](TComponent&, TF_eDoc& gerenciador) { return new TF_eDocContingenciaEPEC(&gerenciador); });

// The owner must be a TF_eDoc: the result of the cast is dereferenced at once to bind
// gerenciador_, with no fallback for another kind of owner.
TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TComponent* owner)
    : TF_DetailGrid5(owner), gerenciador_(*dynamic_cast<TF_eDoc*>(owner)) {
  F_eDocContingenciaEPEC = this;
  Caption = "Documentos em Contingência EPEC não Autorizados";
  B_Novo->Visible = false;
  Novo1->Visible = false;
  B_Transmitir = Botao(*this, "B_Transmitir", "&Transmitir", "Transmitir os documentos selecionados");
  B_Resolver = Botao(*this, "B_Resolver", "&Resolver", "Regerar e resolver os documentos selecionados");
  B_Localiza = Botao(*this, "B_Localiza", "&Localiza", "Localizar os documentos");
  B_SelecionarTodos = Botao(*this, "B_SelecionarTodos", "Selecionar Todos", "Selecionar todos os documentos");
  B_DesmarcarTodos = Botao(*this, "B_DesmarcarTodos", "Desmarcar Todos", "Desmarcar todos os documentos");
  B_InverterSelecao = Botao(*this, "B_InverterSelecao", "Inverter Seleção", "Inverter a seleção dos documentos");
  B_ExportarExcel = Botao(*this, "B_ExportarExcel", "Exportar para Excel", "Exportar a lista para o Excel");
  B_ExportarExcel->Visible = false;
  B_Transmitir->OnClick = [this](TObject* sender) { B_GravaClick(sender); };
  B_Resolver->OnClick = [this](TObject* sender) { B_ResolverClick(sender); };
  B_Localiza->OnClick = [this](TObject* sender) { B_LocalizaClick(sender); };
  B_SelecionarTodos->OnClick = [this](TObject*) { marcarNotas(1); };
  B_DesmarcarTodos->OnClick = [this](TObject*) { marcarNotas(0); };
  B_InverterSelecao->OnClick = [this](TObject*) { marcarNotas(2); };
  B_ExportarExcel->OnClick = [this](TObject* sender) { B_ExportarExcelClick(sender); };

  // The ticks are the user's choice only: posting a row writes nothing back.
  Q_Nota.Name = "Q_Nota";
  Q_Nota.SQL.SetText(SqlNotas());
  // Posted ticks stay in the data set's cache, and the handler below reports any update as already
  // applied, so no SQL is sent for them. They last only until the query is reopened.
  Q_Nota.SetCachedUpdates(true);
  Q_Nota.OnUpdateRecord = [](data::DataSet&, data::UpdateKind, data::UpdateAction& action) {
    action = data::uaApplied;
  };
  Q_Nota.AfterOpen = [this](data::DataSet&) { Q_NotaAfterOpen(); };
  Q_Nota.AfterScroll = [this](data::DataSet&) { Q_NotaAfterScroll(); };
  DS_Nota.SetDataSet(&Q_Nota);

  Add<TLabel>("lblCaptionEnviados")->Caption = "Documentos Enviados:";
  lblEnviados = Add<TLabel>("lblEnviados");
  Add<TLabel>("lblCaptionAutorizados")->Caption = "Autorizados:";
  lblAutorizados = Add<TLabel>("lblAutorizados");
  TLabel* erros = Add<TLabel>("lblCaptionErros");
  erros->Caption = "Com Erro:";
  erros->Font.Color = clRed;
  lblErros = Add<TLabel>("lblErros");
  lblErros->Font.Color = clRed;

  DBTVNota = Add<TGridView>("DBTVNota");
  DBTVNota->SetDataSource(&DS_Nota);
  DBTVNota->KeyFieldNames = "ID_NOTA_FISCAL";
  // Built directly and not through Coluna, which would turn editing off; this is the one column
  // the user has to change.
  DBTVNotaSEL = Add<TGridColumn>("DBTVNotaSEL", DBTVNota);
  DBTVNotaSEL->FieldName = "SEL";
  DBTVNotaSEL->Properties.Kind = TGridColumnKind::CheckBox;
  Coluna(*this, "MODELO", "Mod.");
  Coluna(*this, "ESPECIE", "Esp.");
  Coluna(*this, "SERIE", "Serie ");
  Coluna(*this, "NUMERO_DOCUMENTO", "Documento");
  Coluna(*this, "ID_NOTA_FISCAL", "Chave");
  Coluna(*this, "MODO", "Modo ");
  Coluna(*this, "SITUACAO_NOTA", "Situação");
  Coluna(*this, "CODIGO_ENTIDADE_DEST", "Destinatário");
  Coluna(*this, "RAZAO", "Razão Social");
  Coluna(*this, "DATA_EMISSAO", "Emissão");
  Coluna(*this, "DATA_SAIDA_ENTRADA", "Saída/Entrada");
  Coluna(*this, "VALOR_TOTAL", "Valor Total")->Properties.DisplayFormat = "#,0.00";
  Coluna(*this, "CATEGORIA", "Categoria ");
  Coluna(*this, "CRIACAO", "Usuário Criação");
  Coluna(*this, "CHAVE_ACESSO", "Chave de Acesso");

  GroupBoxProgresso = Add<TGroupBox>("GroupBoxProgresso");
  GroupBoxProgresso->Caption = "Progresso";
  RichProgresso = Add<TRichEdit>("RichProgresso", GroupBoxProgresso);
  RichProgresso->ReadOnly = true;

  // Must come before the first open: ids left under this key would bring notes from an earlier use
  // back into the list. The query text holds the key as a literal 2, so a change to the constant
  // has to be made in the SQL as well.
  LimpaClausulaIn(kClausulaNotasEPEC);
  vEnviandoSefaz = false;
  qtdEnvio = 0;
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

TF_eDocContingenciaEPEC::~TF_eDocContingenciaEPEC() {
  // A newer instance may have taken over the global pointer, so it is cleared only while it still
  // points here.
  if (F_eDocContingenciaEPEC == this) F_eDocContingenciaEPEC = nullptr;
}

void TF_eDocContingenciaEPEC::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  abrirLista();
}

// Closing first makes the query run again. Ticks set by the user are lost and go back to what the
// SQL derives from the situation, and Q_NotaAfterOpen rewrites the labels.
void TF_eDocContingenciaEPEC::abrirLista() {
  Q_Nota.Close();
  Q_Nota.Open();
}

// Shows rows passed against the total of the whole result, not of the ticked rows: with 3 of 12
// notes ticked, the right-hand number is still 12.
void TF_eDocContingenciaEPEC::escreverContadores() {
  const int total = Q_Nota.IsEmpty() ? 0 : Q_Nota.FieldByName("QTD_TOTAL").AsInteger();
  lblEnviados->Caption = std::to_string(qtdEnvio) + " / " + std::to_string(total);
}

// The authorised and error labels are written only here, so they show the counts as of the last
// open and do not move with the cursor. The sent counter is not reset by an open; a new run does
// that.
void TF_eDocContingenciaEPEC::Q_NotaAfterOpen() {
  escreverContadores();
  lblAutorizados->Caption = Q_Nota.IsEmpty() ? "0" : Q_Nota.FieldByName("QTD_AUTORIZADOS").AsString();
  lblErros->Caption = Q_Nota.IsEmpty() ? "0" : Q_Nota.FieldByName("QTD_ERROS").AsString();
}

// Counts cursor moves as progress, but only while a run is on, so browsing and ticking leave the
// counter alone. Moves are not exactly one per note, hence the cap: at 12 of 12 a further move
// gives min(13, 12) and stays at 12.
void TF_eDocContingenciaEPEC::Q_NotaAfterScroll() {
  if (!vEnviandoSefaz) return;
  const int total = Q_Nota.IsEmpty() ? 0 : Q_Nota.FieldByName("QTD_TOTAL").AsInteger();
  qtdEnvio = std::min(qtdEnvio + 1, total);
  escreverContadores();
}

// Works from the rows the grid displays, after expanding its groups. The keys are copied out first
// because locating and posting move the data set while the loop is running. A key that can no
// longer be located is skipped.
void TF_eDocContingenciaEPEC::marcarNotas(int modo) {
  if (!Q_Nota.Active()) abrirLista();
  Q_Nota.First();
  DBTVNota->FullExpand();
  std::vector<Variant> chaves;
  for (int record : DBTVNota->DisplayOrder()) chaves.push_back(DBTVNota->RecordValue(record, "ID_NOTA_FISCAL"));
  for (const Variant& chave : chaves) {
    if (!Q_Nota.Locate("ID_NOTA_FISCAL", chave)) continue;
    const int atual = Q_Nota.FieldByName("SEL").AsInteger();
    Q_Nota.Edit();
    // With modo 2, a tick of 1 becomes 0 and any other value becomes 1; with modo 0 or 1 the old
    // value does not matter and modo itself is written.
    Q_Nota.FieldByName("SEL").SetAsInteger(modo == 2 ? (atual == 1 ? 0 : 1) : modo);
    Q_Nota.Post();
  }
}

// Locks the grid and the buttons that start a run, so the ticks hold still and a second run cannot
// be started from them. B_Grava is included because it shares its handler with B_Transmitir.
void TF_eDocContingenciaEPEC::habilitarExecucao(bool habilitado) {
  B_Transmitir->Enabled = habilitado;
  B_Grava->Enabled = habilitado;
  B_Resolver->Enabled = habilitado;
  DBTVNota->Enabled = habilitado;
  DBTVNotaSEL->Editing = habilitado;
}

// Each call has its own transaction, so notes rebuilt earlier in a run stay committed if a later
// one fails. An exception from the block skips the Commit and, as processarNotas does not catch
// it, ends the run.
void TF_eDocContingenciaEPEC::regerarNFe(double idNotaFiscal) {
  data::Database& database = data::DatabaseByName("Data_Base");
  data::Transaction transacao(database);
  data::Query bloco;
  // The block leaves replication mode on both its normal and its error path, and that must hold
  // after any edit. An origin of 'FE' passes through both closing IFs, so its 'FEA' items are
  // generated before its 'FEM' items.
  bloco.SQL.SetText(kSqlRegerarNFe);
  bloco.ParamByName("id_nota_fiscal").SetAsFloat(idNotaFiscal);
  bloco.ExecSQL();
  transacao.Commit();
}

// The order matters: lock, fill the lists, reset the counter, reopen the manager's selection,
// filter, resolve, copy the log. With nothing ticked, the same steps run on an empty list.
void TF_eDocContingenciaEPEC::processarNotas(bool regerar) {
  habilitarExecucao(false);
  vEnviandoSefaz = true;
  // The destructor undoes the run's state on a normal return and also when an exception leaves the
  // function; without it, a failed rebuild would leave the buttons disabled and the counter
  // active.
  struct Final {
    TF_eDocContingenciaEPEC& form;
    ~Final() {
      form.Q_Nota.OnFilterRecord = nullptr;
      form.Q_Nota.SetFiltered(false);
      form.habilitarExecucao(true);
      form.vEnviandoSefaz = false;
      if (form.RichProgresso->CanFocus()) form.SetActiveControl(form.RichProgresso);
    }
  } final{*this};

  // These two lists are emptied for each run, whereas kClausulaNotasEPEC is left to grow, so notes
  // from earlier runs of this dialog stay listed.
  LimpaClausulaIn(kClausulaSelecionadas);
  LimpaClausulaIn(kClausulaTitulos);
  if (!Q_Nota.Active()) abrirLista();
  for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next()) {
    if (Q_Nota.FieldByName("SEL").AsInteger() != 1) continue;
    const Variant id = Q_Nota.FieldByName("ID_NOTA_FISCAL").Value();
    // Rebuilding comes before the inserts, so a note whose rebuild fails enters neither list.
    if (regerar) regerarNFe(id.AsDouble());
    InsereClausulaIn(kClausulaSelecionadas, id);
    InsereClausulaIn(kClausulaNotasEPEC, id);
  }
  // The loop above moved the cursor with vEnviandoSefaz already true and so advanced the counter;
  // resetting it here keeps that scan out of the progress shown.
  qtdEnvio = 0;
  RichProgresso->Lines.Clear();
  RichProgresso->AddLine("Aguarde o processamento em vermelho", clRed, TFontStyles{fsBold});

  // Reopened only now, once the ids are in place, so that the manager's query is run again after
  // the selection has been written.
  gerenciador_.Q_NFeSelecionada.Close();
  gerenciador_.Q_NFeSelecionada.Open();
  // The resolve walks this list: only the ticked notes are its rows while it runs.
  Q_Nota.OnFilterRecord = [](data::DataSet& notas, bool& aceita) {
    aceita = notas.FieldByName("SEL").AsInteger() == 1;
  };
  Q_Nota.SetFiltered(true);
  Q_Nota.First();
  // Q_Nota is passed by reference, so the manager's cursor moves fire Q_NotaAfterScroll and
  // advance the counter.
  gerenciador_.resolverNFeFacade(Q_Nota);

  // Copies the manager's log paragraph by paragraph with its colour and style, so that its
  // highlighting survives. The text appears here only after the resolve has returned, not while it
  // is working.
  const TRichEdit& log = *gerenciador_.RichProgresso;
  for (size_t i = 0; i < log.Paragraphs().size(); ++i) {
    const TTextAttributes& atributos = log.ParagraphAttributes(static_cast<int>(i));
    RichProgresso->AddLine(log.Paragraphs()[i], atributos.Color, atributos.Style);
  }
  // Reached only if no exception came out of the steps above. It marks the end of the run and does
  // not mean that the notes were authorised; the log and a fresh query tell that.
  RichProgresso->AddLine("Processo Concluído", clBlack);
}

void TF_eDocContingenciaEPEC::B_GravaClick(TObject* /*Sender*/) { processarNotas(false); }

void TF_eDocContingenciaEPEC::B_ResolverClick(TObject* /*Sender*/) { processarNotas(true); }

// Searching again also drops the user's ticks, because the list is reopened.
void TF_eDocContingenciaEPEC::B_LocalizaClick(TObject* /*Sender*/) { abrirLista(); }

void TF_eDocContingenciaEPEC::B_ExportarExcelClick(TObject* /*Sender*/) {
  // A closed or empty list is passed over without a message.
  if (Q_Nota.Active() && !Q_Nota.IsEmpty()) ExportaGridExcel(DBTVNota);
}

}  // namespace korva::edoc
