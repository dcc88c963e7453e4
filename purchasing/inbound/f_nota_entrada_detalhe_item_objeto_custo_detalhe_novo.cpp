/*
 * Edits one row of the financial distribution of an invoice item: amount, account, cost object
 * and, where the invoice category asks for them, asset, fuel figures and service order. The edits
 * are bound straight to the item form's row, so nothing is copied back when the form closes. A
 * search button writes the chosen code to the row and then calls that field's exit handler, which
 * validates the code and fills in its description, so picked and typed codes take the same path.
 * The account comes before the cost object, because verifica_conta_contabil loads Q_ContaContabil,
 * and the cost object SQL and its lock depend on that query. Most refused codes show a message and
 * throw EAbort, which stops whatever action triggered the check.
 */
#include "purchasing/inbound/f_nota_entrada_detalhe_item_objeto_custo_detalhe_novo.h"

#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_custo_queries.h"
#include "purchasing/inbound/nota_entrada_custo_regras.h"

namespace korva::purchasing {

namespace {

// The key handlers built by botao in the constructor compare with this code, so that F3 in a field
// presses the search button beside it.
constexpr Word kF3 = 114;

// NVL turns unset category flags into 0. An invoice without a matching category returns no row at
// all, so FormShow tests IsEmpty before reading a flag and takes an empty result as nothing
// required.
constexpr const char* kSqlInformarEquipamento = R"(/*PRG# 5049*/
SELECT NVL(C.INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO, NVL(C.EXIGE_OS_MNT_APLICACAO_DIRETA, 0)
       EXIGE_OS_MNT_APLICACAO_DIRETA, C.TIPO_OS_APLICACAO_DIRETA
  FROM korva_mat.NOTA_ENTRADA N, korva_mat.CATEGORIA_NOTA_ENTRADA C
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA)";

// Run by DBEdit4Exit once the asset is known. The row can exist with a null cost object, so the
// caller checks both IsEmpty and IsNull.
constexpr const char* kSqlObjCusto = "/*PRG# 5049*/ SELECT CODIGO_OBJETO_CUSTO FROM korva_fis.BEM WHERE ID_BEM = :ID_BEM";

// The user's employee row.
constexpr const char* kUsuario = "SELECT 1 FROM korva_ger.OBJETO_CUSTO_FUNCIONARIO OCF "
                                 "INNER JOIN korva_rh.FUNCIONARIO F ON F.ID_FUNCIONARIO = OCF.ID_FUNCIONARIO "
                                 "WHERE F.USERNAME = USER";

// The company group of an asset: the invoice's company, its branches, its head office and the head
// office's other branches.
constexpr const char* kGrupoEmpresa =
    "(:CODIGO_EMPRESA, (SELECT FI.CODIGO_EMPRESA_FILIAL FROM korva_fis.FILIAL FI WHERE FI.CODIGO_EMPRESA = "
    ":CODIGO_EMPRESA), (SELECT FI.CODIGO_EMPRESA FROM korva_fis.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = "
    ":CODIGO_EMPRESA), (SELECT F2.CODIGO_EMPRESA_FILIAL FROM korva_fis.FILIAL F1, korva_fis.FILIAL F2 WHERE "
    "F1.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA AND F2.CODIGO_EMPRESA = F1.CODIGO_EMPRESA))";

// Fleet equipment (active or not) and industrial objects as assets.
std::string Bens(const std::string& extra) {
  // The filter in extra is pasted into both halves of the UNION ALL, so it must begin with " AND"
  // and may use only columns of B, the one alias both halves share. Fleet rows with a null status
  // count as 'A', and industrial rows are given 'A' outright, so callers can test ATIVO_INATIVO
  // without caring which half a row came from.
  return "SELECT B.ID_BEM, B.CODIGO_BEM, B.DESCRICAO, B.CODIGO_EMPRESA, B.CODIGO_OBJETO_CUSTO, EQ.NUMERO_PLACA, "
         "NVL(EQ.ATIVO_INATIVO, 'A') ATIVO_INATIVO FROM korva_fis.BEM B INNER JOIN korva_fro.EQUIPAMENTO EQ ON "
         "EQ.ID_BEM = B.ID_BEM WHERE 1 = 1" + extra +
         " UNION ALL SELECT B.ID_BEM, B.CODIGO_BEM, B.DESCRICAO, B.CODIGO_EMPRESA, B.CODIGO_OBJETO_CUSTO, '' NUMERO_PLACA, "
         "'A' ATIVO_INATIVO FROM korva_fis.BEM B INNER JOIN korva_man.OBJETO_INDUSTRIA OI ON OI.ID_BEM = B.ID_BEM "
         "WHERE 1 = 1" + extra;
}

// Kind 1 of the invoice: an account of a related invoice's distribution; kind 2: the stock-expense
// account of this item's material group, for the company (`escopo`: or its head office).
std::string FiltroReferenciadaItem(const std::string& conta, bool escopo) {
  // Returns a fragment that starts with AND, so it must follow an existing WHERE; conta is the SQL
  // expression of the account column. With REFERENCIADA null or 0 the first test passes and
  // nothing is filtered. With 1, account 400 passes only if a related invoice has a distribution
  // row on 400. With 2, it passes only if 400 is the stock-expense account of the material's
  // family and group.
  return "\n   AND (NVL(:REFERENCIADA, 0) NOT IN (1, 2)"
         "\n     OR (:REFERENCIADA = 1 AND EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA_DOCUMENTOS D"
         " INNER JOIN korva_mat.NOTA_ENTRADA_CUSTO R ON R.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA"
         " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND R.CODIGO_CONTA_CONTABIL = " + conta + "))"
         "\n     OR (:REFERENCIADA = 2 AND EXISTS (SELECT 1 FROM korva_mat.MATERIAL M"
         " INNER JOIN korva_mat.GRUPO_CONTA_CONTABIL G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA"
         " AND G.CODIGO_GRUPO = M.CODIGO_GRUPO WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL"
         " AND G.CONTA_DESPESA_ESTOQUE = " + conta + " AND (G.CODIGO_EMPRESA = :CODIGO_EMPRESA" +
         (escopo ? " OR G.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM korva_fis.FILIAL FI"
                   " WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)"
                 : "") +
         "))))";
}

// A null edit, or one that can't take focus at the moment, is left alone, so callers need not
// check whether the field is shown.
void Foca(TWinControl* edit) {
  if (edit != nullptr && edit->CanFocus()) edit->SetFocus();
}

// Never returns: after the message and the focus change it throws EAbort. Callers rely on this, as
// the code after a Recusa call runs only for accepted values and has no else branch. EAbort
// carries no text of its own, so the message has to be shown first.
void Recusa(TWinControl* edit, const std::string& mensagem, TMsgDlgType tipo = mtWarning) {
  MessageDlg(mensagem, tipo, {mbOK});
  Foca(edit);
  throw EAbort();
}

}  // namespace

// The form is built from an item form, whose Detalhe() supplies the third constructor argument.
// Both are kept as references, so they must outlive this form.
KORVA_REGISTER_FORM_BUILT(TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo, TF_Nota_Entrada_Detalhe_Item_Novo,
                          [](TComponent& owner, TF_Nota_Entrada_Detalhe_Item_Novo& item) {
                            return new TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(&owner, item,
                                                                                              item.Detalhe());
                          });

// Builds the controls in code and wires their events. The lambdas below keep the wiring uniform:
// campo and texto bind a control to a column, and botao ties a button to the edit it serves.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(
    TComponent* owner, TF_Nota_Entrada_Detalhe_Item_Novo& item, TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid2(owner), item_(item), detalhe_(detalhe) {
  Caption = "Detalhes da Distribuição Financeira";
  data::DataSource* linha = &item_.DS_Objeto_Custo_Empenho;
  // The edits share the item form's data source, so typing changes the row that Linha() returns,
  // and a value set on that row by code shows up in the edit.
  const auto campo = [this, linha](TWinControl* pai, const char* nome, const char* coluna) {
    TDBEdit* edit = Add<TDBEdit>(nome, pai);
    edit->SetDataSource(linha);
    edit->SetDataField(coluna);
    edit->TabStop = true;
    return edit;
  };
  const auto texto = [this](TWinControl* pai, const char* nome, data::DataSource* fonte, const char* coluna) {
    TDBText* rotulo = Add<TDBText>(nome, pai);
    rotulo->SetDataSource(fonte);
    rotulo->SetDataField(coluna);
    return rotulo;
  };
  // Links a search button to its edit through F3. With soHabilitado the key obeys the button's
  // Enabled state. Only the cost object button asks for that, because TravaObjetoCusto disables it
  // while the account dictates the cost object, and F3 must not open the search then.
  const auto botao = [this](TWinControl* pai, const char* nome, TDBEdit* edit, bool soHabilitado,
                            void (TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::*clique)(TObject*)) {
    TSpeedButton* b = Add<TSpeedButton>(nome, pai);
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    edit->OnKeyDown = [b, soHabilitado](TObject*, Word& key, TShiftState) {
      if (key == kF3 && (!soHabilitado || b->Enabled)) b->Click();
    };
    return b;
  };
  Panel2 = Add<TPanel>("Panel2");
  Add<TLabel>("LabelValor", Panel2)->Caption = "Valor";
  DBEdit3 = campo(Panel2, "DBEdit3", "VALOR");
  Add<TLabel>("LabelDistribuido", Panel2)->Caption = "Distribuído R$ ";
  // The two totals come from the item form's total query, not from the row, so they change only
  // when Atualiza_Valores reopens it.
  DBTextDistribuido = texto(Panel2, "DBTextDistribuido", &item_.DS_Total_Custo, "VALOR_DISTRIBUIDO");
  Add<TLabel>("LabelADistribuir", Panel2)->Caption = "A Distribuir R$ ";
  DBTextADistribuir = texto(Panel2, "DBTextADistribuir", &item_.DS_Total_Custo, "A_DISTRIBUIR");
  GroupBox1 = Add<TGroupBox>("GroupBox1");
  GroupBox1->Caption = "Destino";
  Label2 = Add<TLabel>("Label2", GroupBox1);
  Label2->Caption = "Conta Contábil";
  DBEdit2 = campo(GroupBox1, "DBEdit2", "CODIGO_EMPENHO");
  b_empenho = botao(GroupBox1, "b_empenho", DBEdit2, false,
                    &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_empenhoClick);
  DBText2 = texto(GroupBox1, "DBText2", linha, "DESCRICAO_EMPENHO");
  Label6 = Add<TLabel>("Label6", GroupBox1);
  Label6->Caption = "Bem";
  DBEdit4 = campo(GroupBox1, "DBEdit4", "CODIGO_BEM");
  b_equipamento = botao(GroupBox1, "b_equipamento", DBEdit4, false,
                        &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_equipamentoClick);
  DBText5 = texto(GroupBox1, "DBText5", linha, "DESCRICAO_BEM");
  Label1 = Add<TLabel>("Label1", GroupBox1);
  Label1->Caption = "Objeto Custo";
  DBEdit1 = campo(GroupBox1, "DBEdit1", "CODIGO_OBJETO_CUSTO");
  b_objeto_custo = botao(GroupBox1, "b_objeto_custo", DBEdit1, true,
                         &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_objeto_custoClick);
  DBText1 = texto(GroupBox1, "DBText1", linha, "DESCRICAO_OBJETO_CUSTO");
  gpbFrotas = Add<TGroupBox>("gpbFrotas");
  gpbFrotas->Caption = "Frotas";
  edtQuantidadeComb = campo(gpbFrotas, "edtQuantidadeComb", "QUANTIDADE_COMBUSTIVEL");
  edtKMAtual = campo(gpbFrotas, "edtKMAtual", "KM_ATUAL");
  grpManutencaoIndustrial = Add<TGroupBox>("grpManutencaoIndustrial");
  grpManutencaoIndustrial->Caption = "Manutenção Industrial";
  DBEditQTOS = campo(grpManutencaoIndustrial, "DBEditQTOS", "QUANTIDADE_OS_MANUTENCAO");
  DBEditNROS = campo(grpManutencaoIndustrial, "DBEditNROS", "NUM_OS_MANUTENCAO_INDUSTRIAL");
  b_pesquisaOrdemServicoFrotas =
      botao(grpManutencaoIndustrial, "b_pesquisaOrdemServicoFrotas", DBEditNROS, false,
            &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_pesquisaOrdemServicoFrotasClick);
  DBTextDescOS = texto(grpManutencaoIndustrial, "DBTextDescOS", linha, "DESC_ORDEM_SERVICO");
  gpOrdemServicoFrotas = Add<TGroupBox>("gpOrdemServicoFrotas");
  gpOrdemServicoFrotas->Caption = "Ordem de Serviço Frotas";
  // DBEdit5 and DBText6 use the same columns as DBEditQTOS and DBTextDescOS in the industrial box.
  // This works because FormShow shows at most one of the two boxes; the order numbers themselves
  // have separate columns.
  DBEdit5 = campo(gpOrdemServicoFrotas, "DBEdit5", "QUANTIDADE_OS_MANUTENCAO");
  DBEdit6 = campo(gpOrdemServicoFrotas, "DBEdit6", "NUM_OS_FROTAS");
  b_OrdemServicoFrotas = botao(gpOrdemServicoFrotas, "b_OrdemServicoFrotas", DBEdit6, false,
                               &TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_OrdemServicoFrotasClick);
  DBText6 = texto(gpOrdemServicoFrotas, "DBText6", linha, "DESC_ORDEM_SERVICO");
  FirstTabField = DBEdit3;

  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEditNROS->OnExit = [this](TObject* s) { DBEditNROSExit(s); };
  DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
  // The totals follow the amounts.
  for (TDBEdit* valor : {DBEdit3, edtQuantidadeComb, edtKMAtual, DBEditQTOS, DBEdit5})
    valor->OnExit = [this](TObject*) {
      // The amount field stands for the whole form here: when it can't take focus, as on a locked
      // row, the totals are not reopened.
      if (DBEdit3->CanFocus()) Atualiza_Valores();
    };

  // The SQL text is set once here; later code only reopens these queries with new parameter values
  // through ReabreCom.
  Q_INFORMAR_EQUIPAMENTO.Name = "Q_INFORMAR_EQUIPAMENTO";
  Q_INFORMAR_EQUIPAMENTO.SQL.SetText(kSqlInformarEquipamento);
  Q_ObjCusto.Name = "Q_ObjCusto";
  Q_ObjCusto.SQL.SetText(kSqlObjCusto);
  Q_ContaContabil.Name = "Q_ContaContabil";
  Q_ContaContabil.SQL.SetText(kSqlContaContabilNota);
}

// The row belongs to the item form. The method is const yet returns a reference that can be
// written through, because item_ is itself a reference, so const methods must take care not to
// change the row.
data::Query& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Linha() const {
  return item_.Q_Objeto_Custo_Empenho;
}

// Any content other than the text "1" counts as no. The answer selects the SQL branch in Empenhos
// and the wording of the refusal in DBEdit2Exit.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::AplicacaoDireta() const {
  return detalhe_.Q_Item_Entrada.FieldByName("APLICACAO_DIRETA").AsString() == "1";
}

// Gathers the values that the SQL builders here refer to by name, read from the forms at the
// moment of the call. Call it after changing the row, not before, or the query will test the old
// code. CODIGO_CONTA_CONTABIL stays null until verifica_conta_contabil has opened Q_ContaContabil
// and found a row.
ParametrosSQL TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Parametros() const {
  const data::DataSet& nota = detalhe_.Lista().Q_Nota_Entrada;
  const data::Query& linha = Linha();
  return {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()},
          {"SEQUENCIAL_NOTA_ENTRADA", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
          {"REFERENCIADA", Variant(detalhe_.NotaReferenciada())},
          {"CODIGO_MATERIAL", detalhe_.Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").Value()},
          {"CODIGO_EMPENHO", linha.FieldByName("CODIGO_EMPENHO").Value()},
          {"CODIGO_OBJETO_CUSTO", linha.FieldByName("CODIGO_OBJETO_CUSTO").Value()},
          {"CODIGO_BEM", linha.FieldByName("CODIGO_BEM").Value()},
          {"CODIGO_CONTA_CONTABIL", Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty()
                                        ? Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").Value()
                                        : Variant()}};
}

// Builds the SQL for permitted accounts, for the search list (exato false) or to check one code
// (exato true). The check is wider in one way, as a direct application drops the 'D'/'I' type
// limit, and narrower in another, as kind 2 invoices no longer accept the head office's account.
// The names in colunas must use the alias E.
std::string TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Empenhos(const std::string& colunas,
                                                                             bool exato) const {
  const std::string ativos = "NVL(E.ATIVO, 0) = 1";
  const std::string tipo = exato && AplicacaoDireta() ? "" : " AND GE.TIPO IN ('D', 'I')";
  const std::string grupoEmpenho = " INNER JOIN korva_ger.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO";
  if (AplicacaoDireta()) {
    // The material's group decides: its own commitment, those listed for its family and group, or
    // every one when it allows every consumption account.
    const std::string base = "SELECT " + colunas + " FROM korva_ger.EMPENHO E" + grupoEmpenho +
                             " INNER JOIN korva_mat.MATERIAL M ON M.CODIGO_MATERIAL = :CODIGO_MATERIAL"
                             " INNER JOIN korva_mat.GRUPO G ON G.CODIGO_GRUPO = M.CODIGO_GRUPO WHERE " + ativos + tipo +
                             FiltroReferenciadaItem("E.CODIGO_CONTA_CONTABIL", !exato);
    // The three parts exclude one another. With the flag at 0, a group whose own commitment is 500
    // yields just 500, and a group with none yields the codes listed in GRUPO_OBJETO_EMPENHO. With
    // the flag at 1 both of those are ignored. A change to one part's conditions has to be
    // mirrored in the others to keep that split.
    return base + " AND G.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0" +
           "\nUNION\n" + base +
           " AND G.CODIGO_EMPENHO IS NULL AND NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND EXISTS (SELECT 1 FROM "
           "korva_mat.GRUPO_OBJETO_EMPENHO GO WHERE GO.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GO.CODIGO_GRUPO = "
           "M.CODIGO_GRUPO AND GO.CODIGO_EMPENHO = E.CODIGO_EMPENHO)" +
           "\nUNION\n" + base + " AND NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 1";
  }
  // In the unified plan the commitment code is matched with CONTA of an accounting account in the
  // same group. POSSUI_FILHOS = 0 keeps only accounts without children, so a summary account can
  // be neither listed nor accepted.
  if (Unificado())
    return "SELECT " + colunas + " FROM korva_ger.EMPENHO E" + grupoEmpenho +
           " INNER JOIN korva_fis.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO AND CC.CODIGO_GRUPO_EMPENHO = "
           "GE.CODIGO_GRUPO_EMPENHO WHERE " + ativos + " AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1" + tipo +
           " AND korva_fis.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0" + EscopoEmpresa("CC") +
           FiltroReferenciadaItem("CC.CODIGO_CONTA_CONTABIL", !exato);
  // Without the unified plan, the right to use a commitment comes from the user: EMPENHO_CONTA
  // must tie it, in the invoice's company, to a cost object assigned to the user's employee row.
  // kUsuario ends inside its WHERE clause, which is why a further AND can be added to it.
  return "SELECT " + colunas + " FROM korva_ger.EMPENHO E" + grupoEmpenho + " WHERE " + ativos +
         " AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1" + tipo +
         " AND EXISTS (SELECT 1 FROM korva_ger.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND "
         "EC.CODIGO_EMPRESA = :CODIGO_EMPRESA AND EXISTS (" +
         kUsuario + " AND OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO))";
}

// Lists the active cost objects assigned to the user. The text ends inside its outer WHERE clause,
// because DBEdit1Exit appends one more AND to it; adding an ORDER BY or UNION here would break
// that.
std::string TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::ObjetosCusto(const std::string& colunas) const {
  std::string sql = "SELECT " + colunas + " FROM korva_ger.OBJETO_CUSTO O WHERE NVL(O.ATIVO, 0) = 1 AND EXISTS (" +
                    kUsuario + " AND OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)";
  // Without the unified plan, the cost object must be paired with the row's commitment in this
  // company, so an empty commitment finds nothing. With it, the account's own list applies only
  // when it holds more than one object: a count of 3 limits the search to those, while 0 or 1 adds
  // no limit. Q_ContaContabil must be loaded by then, so both callers run verifica_conta_contabil
  // first.
  if (!Unificado())
    sql += " AND EXISTS (SELECT 1 FROM korva_ger.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
           " AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA)";
  else if (!Q_ContaContabil.IsEmpty() && Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() > 1)
    sql += " AND EXISTS (SELECT 1 FROM korva_fis.CONTA_CONTABIL_OBJETO_CUSTO CO WHERE CO.CODIGO_OBJETO_CUSTO = "
           "O.CODIGO_OBJETO_CUSTO AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)";
  return sql;
}

// Reopens the item form's total query, which feeds the distributed and remaining amounts shown
// beside the value.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Atualiza_Valores() { item_.AbreTotalCusto(); }

// Locked fields turn bold navy on the menu colour so that they stay readable. The service order
// fields are not in these lists and keep their state. Passing true also enables the cost object
// button, overriding an earlier TravaObjetoCusto(true), so the account check must run again
// afterwards.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::HabilitaCampos(bool habilita) {
  for (TSpeedButton* b : {b_empenho, b_objeto_custo, b_equipamento}) b->Enabled = habilita;
  for (TDBEdit* edit : {DBEdit2, DBEdit1, DBEdit3, DBEdit4, edtQuantidadeComb, edtKMAtual}) {
    edit->Enabled = habilita;
    edit->Color = habilita ? clWindow : clMenu;
    edit->Font.Color = habilita ? clBlack : clNavy;
    if (habilita)
      edit->Font.Style -= fsBold;
    else
      edit->Font.Style += fsBold;
  }
}

// Prepares the form for the current row each time it is shown. The numbered steps depend on their
// order: later ones undo or refine the state set by earlier ones.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow(TObject* Sender) {
  data::Query& linha = Linha();
  // 1.
  plano_contas_unificado = ValorConfig("PLANO_CONTAS_UNIFICADO").AsInteger();
  // Records the amount as it stood before the user could change it, with null taken as 0 for a new
  // row.
  item_.ValorAntigo = linha.FieldByName("VALOR").IsNull() ? 0 : linha.FieldByName("VALOR").AsFloat();
  FirstTabField = DBEdit3;
  TF_DetailGrid2::FormShow(Sender);
  Atualiza_Valores();
  // 2. and 3. The asset row only where the category asks for an asset per line.
  ReabreCom(Q_INFORMAR_EQUIPAMENTO, {{"SEQUENCIAL_NOTA_ENTRADA", detalhe_.Q_Item_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
  // An invoice without a category row hides the asset controls, just like a flag of 0.
  const bool equipamento =
      !Q_INFORMAR_EQUIPAMENTO.IsEmpty() && Q_INFORMAR_EQUIPAMENTO.FieldByName("INFORMAR_EQUIPAMENTO").AsInteger() == 1;
  for (TControl* c : std::initializer_list<TControl*>{Label6, DBEdit4, b_equipamento, DBText5}) c->Visible = equipamento;
  DBEdit4->SetTabOrder(2);
  // The asset comes before the cost object in tab order, since leaving the asset field can fill in
  // the cost object.
  DBEdit1->SetTabOrder(equipamento ? 3 : 2);
  GroupBox1->Height = equipamento ? 110 : 80;
  // 4.
  if (linha.State() == data::dsEdit && Unificado()) verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").AsFloat());
  // 5. Fuel for fleet equipment.
  const bool frotas = equipamento && item_.MaterialFamiliaCombustivel();
  // Fuel quantity and mileage are shown only if the category asks for an asset and the material
  // belongs to the fuel family; a fuel item without the asset flag keeps the box hidden.
  gpbFrotas->Visible = frotas;
  if (frotas) gpbFrotas->Top = equipamento ? 245 : 215;
  // The height is set outright, not adjusted, because step 7 adds the height of a service order
  // box to it. Without this reset the form would grow each time it was shown.
  Height = frotas ? 352 : 276;
  // 6.
  HabilitaCampos(true);
  // 7. The service order the category demands.
  grpManutencaoIndustrial->Visible = false;
  gpOrdemServicoFrotas->Visible = false;
  // Two settings must agree: the flag has to be 1 and the type has to be "M" or "F". With any
  // other type both boxes stay hidden and no order is asked for.
  if (!Q_INFORMAR_EQUIPAMENTO.IsEmpty() && Q_INFORMAR_EQUIPAMENTO.FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA").AsInteger() == 1) {
    const std::string tipo = Q_INFORMAR_EQUIPAMENTO.FieldByName("TIPO_OS_APLICACAO_DIRETA").AsString();
    if (tipo == "M") {
      grpManutencaoIndustrial->Visible = true;
      Height = Height + grpManutencaoIndustrial->Height;
      // Only a new row gets a suggested order; a row being edited keeps the order it was saved
      // with. The suggestion is the current row of the item form's order query, and the quantity
      // is the item's converted quantity.
      if (linha.State() == data::dsInsert) {
        item_.AbreOrdensServicoIndustrial(0);
        if (!item_.Q_VerificaOrdemServicoIndustrial.IsEmpty()) {
          linha.FieldByName("QUANTIDADE_OS_MANUTENCAO")
              .SetValue(detalhe_.Q_Item_Entrada.FieldByName("QUANTIDADE_CONVERSAO").Value());
          linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL")
              .SetValue(item_.Q_VerificaOrdemServicoIndustrial.FieldByName("SEQUENCIAL_ORDEM_SERVICO").Value());
          // Setting a field from code does not fire the edit's OnExit, so the handler is called
          // directly to load the description.
          DBEditNROSExit(DBEditNROS);
        }
      }
    } else if (tipo == "F") {
      gpOrdemServicoFrotas->Visible = true;
      Height = Height + gpOrdemServicoFrotas->Height;
    }
  }
  // 8. A line from the trip-expense distribution is shown locked.
  if (item_.Q_Viagem_Despesa.Active() && !item_.Q_Viagem_Despesa.IsEmpty()) HabilitaCampos(false);
  // 9.
  DBEdit2Exit(DBEdit2);
}

// Refuses a new row once nothing is left to distribute. An item worth 100 with rows of 60 and 40
// has 0 left and 100 distributed, so it is refused; with only the 60 there is 40 left and the base
// class goes on. The second condition lets an item with a zero total and nothing distributed
// receive its first row.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick(TObject* Sender) {
  const data::Query& totais = item_.Q_Total_Custo;
  if (totais.Active() && totais.FieldByName("A_DISTRIBUIR").AsFloat() == 0 &&
      totais.FieldByName("VALOR_DISTRIBUIDO").AsFloat() > 0) {
    MessageDlg("Não há mais Saldo a ser Distribuído!!!", mtWarning, {mbOK});
    return;
  }
  TF_DetailGrid2::B_NovoClick(Sender);
}

// The edit is made read-only, not disabled, so it can still take focus and its exit check still
// runs. DBEdit1Exit and DBEdit4Exit read this ReadOnly state to learn whether the account dictates
// the cost object.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TravaObjetoCusto(bool travado) {
  b_objeto_custo->Enabled = !travado;
  DBEdit1->ReadOnly = travado;
}

// Loads the account behind a commitment and lets it decide the cost object. Counts of 1 centre and
// 1 object fill that object in and lock the field; 1 centre and 3 objects leave the choice to the
// user; 0 centres, or no account found, clear the object and lock the field. It may write to the
// row on each call, so it is more than a check.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(double codigo_empenho) {
  data::Query& linha = Linha();
  ReabreCom(Q_ContaContabil, {{"CODIGO_EMPENHO", Variant(codigo_empenho)},
                              {"CODIGO_EMPRESA", detalhe_.Lista().Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").Value()}});
  // The row must be in edit or insert state before its fields can be written, and some callers
  // arrive while it is only being browsed.
  if (linha.State() != data::dsEdit && linha.State() != data::dsInsert) linha.Edit();
  const int centro = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger();
  const int objetos = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
  if (centro == 1 && objetos == 1) {
    linha.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("CODIGO_OBJETO_CUSTO").Value());
    linha.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("DESCRICAO").Value());
    TravaObjetoCusto(true);
  } else if (centro != 0) {
    TravaObjetoCusto(false);
  } else {
    linha.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    linha.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
    TravaObjetoCusto(true);
  }
}

// Tests one cost object against the account's own list. It relies on Q_ContaContabil having been
// loaded for the current account and answers false when there is none. Unlike ObjetosCusto, it
// does not look at the user's assigned objects.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::ObjetoCustoPermitido(double codigoObjetoCusto) const {
  if (Q_ContaContabil.IsEmpty()) return false;
  return !ValorCusto("SELECT 1 FROM korva_ger.OBJETO_CUSTO O INNER JOIN korva_fis.CONTA_CONTABIL_OBJETO_CUSTO CO ON "
                     "CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = "
                     ":CODIGO_OBJETO_CUSTO AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL",
                     {{"CODIGO_OBJETO_CUSTO", Variant(codigoObjetoCusto)},
                      {"CODIGO_CONTA_CONTABIL", Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").Value()}})
              .IsNullOrEmpty();
}

// Tests a commitment code passed in by the caller, which need not be the one on the row. Direct
// application plays no part here: the 'D'/'I' type limit applies in every case, and for kind 2
// invoices the head office's stock-expense account is accepted too.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::ContaContabilValida(double codigoEmpenho) const {
  ParametrosSQL parametros = Parametros();
  // Only the commitment is replaced; company, invoice and material still come from the open forms.
  for (auto& p : parametros)
    if (p.first == "CODIGO_EMPENHO") p.second = Variant(codigoEmpenho);
  // A leaf account of the company or of a company it is a branch of, active and financial.
  const std::string sql =
      "SELECT 1 FROM korva_ger.EMPENHO E INNER JOIN korva_ger.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = "
      "E.CODIGO_GRUPO_EMPENHO INNER JOIN korva_fis.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO AND "
      "CC.CODIGO_GRUPO_EMPENHO = GE.CODIGO_GRUPO_EMPENHO WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND "
      "E.TIPO_EMPENHO_FINANCEIRO = 1 AND GE.TIPO IN ('D', 'I') AND korva_fis.PKG_CONTA_CONTABIL.POSSUI_FILHOS("
      "CC.CODIGO_CONTA_CONTABIL) = 0" +
      EscopoEmpresa("CC") + FiltroReferenciadaItem("CC.CODIGO_CONTA_CONTABIL", true);
  return !ValorCusto(sql, parametros).IsNullOrEmpty();
}

// Offers the permitted accounts in a search window. The column captions follow the mode, so users
// see "Conta Contábil" or "Código Empenho" as the rest of the form would call it.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_empenhoClick(TObject* /*Sender*/) {
  const std::string colunas = AplicacaoDireta() || Unificado()
                                  ? "E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\""
                                  : "E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"";
  const std::string sql = Empenhos(colunas, false);
  const Variant escolhido = F_PesquisaGlobal2->Open(sql, ParametrosUsados(sql, Parametros()), 2, 1, 1, pgWordSearch);
  // An empty result means nothing was chosen, and the row keeps its previous account.
  if (escolhido.IsNullOrEmpty()) return;
  Linha().FieldByName("CODIGO_EMPENHO").SetValue(escolhido);
  DBEdit2Exit(DBEdit2);
}

// Validates the account on the row and loads its description. A blank code, or a field that can't
// take focus, passes without a check, which lets FormShow call this for new and for locked rows.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2Exit(TObject* /*Sender*/) {
  data::Query& linha = Linha();
  if (!DBEdit2->CanFocus() || Trim(linha.FieldByName("CODIGO_EMPENHO").AsString()).empty()) return;
  if (Unificado()) verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").AsFloat());
  // The account SQL is wrapped as a subquery because it can be a UNION of three parts. A condition
  // appended to its end would filter just the last part, whereas the outer WHERE filters them all.
  // CODIGO_EMPENHO must therefore stay among the selected columns.
  const std::string sql = "SELECT X.DESCRICAO FROM (" + Empenhos("E.DESCRICAO, E.CODIGO_EMPENHO", true) +
                          ") X WHERE X.CODIGO_EMPENHO = :CODIGO_EMPENHO";
  if (ConsultaCusto(sql, Parametros())->IsEmpty())
    Recusa(DBEdit2,
           AplicacaoDireta()
               ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila "
                 "deste material! Verifique o cadastro de Conta Contábil!"
           : Unificado()
               ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível "
                 "para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
               : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou "
                 "não ser um empenho financeiro! Verifique no cadastro de empenho!");
  // Reached only for an accepted code, since Recusa throws.
  linha.FieldByName("DESCRICAO_EMPENHO")
      .SetValue(BuscaValor("korva_ger.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", linha.FieldByName("CODIGO_EMPENHO").Value()));
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_objeto_custoClick(TObject* /*Sender*/) {
  // Loads the account first: ObjetosCusto reads its object count, and Parametros takes the account
  // code from the same query.
  if (Unificado()) verifica_conta_contabil(Linha().FieldByName("CODIGO_EMPENHO").AsFloat());
  Foca(DBEdit1);
  const std::string sql = ObjetosCusto("O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"");
  const Variant escolhido = F_PesquisaGlobal2->Open(sql, ParametrosUsados(sql, Parametros()), 2, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  Linha().FieldByName("CODIGO_OBJETO_CUSTO").SetValue(escolhido);
  DBEdit1Exit(DBEdit1);
}

// Validates the cost object, whether typed, picked or taken from the asset, and loads its
// description. In the unified plan the account is applied first and may itself replace or clear
// the code, so the query below tests the row as it stands after that.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1Exit(TObject* /*Sender*/) {
  data::Query& linha = Linha();
  if (!DBEdit1->CanFocus() || Trim(linha.FieldByName("CODIGO_OBJETO_CUSTO").AsString()).empty()) return;
  if (Unificado()) verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").AsFloat());
  const auto objeto =
      ConsultaCusto(ObjetosCusto("O.DESCRICAO") + " AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO", Parametros());
  // When the field is read-only the user can't correct it, so focus goes to the asset instead. If
  // the asset field is hidden, Foca leaves the focus where it is.
  if (objeto->IsEmpty())
    Recusa(DBEdit1->ReadOnly ? DBEdit4 : DBEdit1, "Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!");
  linha.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(objeto->FieldByName("DESCRICAO").Value());
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_equipamentoClick(TObject* /*Sender*/) {
  F_PesquisaGlobal->Query.Close();
  // Lists active assets by description. Bens gets a condition that is always true, so the list is
  // not limited by company; the company group is checked afterwards in DBEdit4Exit.
  // F_PesquisaGlobal is shared with the order searches, so its query is closed and its SQL, result
  // column and search mode are set again before each use.
  F_PesquisaGlobal->Query.SQL.SetText(
      "SELECT SUBSTR(X.DESCRICAO, 1, 40) \"Descrição\", X.CODIGO_BEM \"Código\", X.NUMERO_PLACA \"Placa\" FROM (" +
      Bens(" AND 1 = 1") + ") X WHERE X.ATIVO_INATIVO = 'A' AND X.DESCRICAO LIKE :WordSearch ESCAPE '\\' ORDER BY 1");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNullOrEmpty()) return;
  Linha().FieldByName("CODIGO_BEM").SetValue(escolhido);
  DBEdit4Exit(DBEdit4);
}

// Validates the asset, loads its description and passes its cost object on to the row. An asset
// with cost object 310 puts 310 there, and one with none puts 0. The code "0" skips the lookup
// altogether and also leads to 0.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit(TObject* /*Sender*/) {
  data::Query& linha = Linha();
  if (!DBEdit4->CanFocus() || linha.FieldByName("CODIGO_BEM").AsString().empty()) return;
  Variant objetoCusto = Variant(0);
  if (linha.FieldByName("CODIGO_BEM").AsString() != "0") {
    // The company filter goes in through Bens, so it limits fleet and industrial assets alike. An
    // asset outside the invoice's company group is reported as not found.
    const auto bem = ConsultaCusto("SELECT X.* FROM (" + Bens(" AND B.CODIGO_EMPRESA IN " + std::string(kGrupoEmpresa)) +
                                       ") X WHERE X.CODIGO_BEM = :CODIGO_BEM",
                                   Parametros());
    if (bem->IsEmpty()) Recusa(DBEdit4, "ATENÇÃO: O Bem não foi localizado !", mtError);
    if (bem->FieldByName("ATIVO_INATIVO").AsString() != "A")
      Recusa(DBEdit4, "ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!", mtError);
    linha.FieldByName("DESCRICAO_BEM").SetValue(bem->FieldByName("DESCRICAO").Value());
    ReabreCom(Q_ObjCusto, {{"ID_BEM", bem->FieldByName("ID_BEM").Value()}});
    if (!Q_ObjCusto.IsEmpty() && !Q_ObjCusto.FieldByName("CODIGO_OBJETO_CUSTO").IsNull())
      objetoCusto = Q_ObjCusto.FieldByName("CODIGO_OBJETO_CUSTO").Value();
  }
  // The asset's cost object goes to the line while its field is editable (0 when it has none).
  if (!DBEdit1->ReadOnly) {
    linha.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(objetoCusto);
    // The asset's cost object is checked like a typed one, so an asset whose object is inactive or
    // not assigned to the user is refused at this point. While the field is locked this is
    // skipped, and the object set by the account stays.
    DBEdit1Exit(DBEdit1);
  }
}

// Searches open industrial maintenance orders by their number, compared as text so that LIKE can
// be applied. The tables are those of korva_man, and the result goes to
// NUM_OS_MANUTENCAO_INDUSTRIAL; fleet orders have their own search in b_OrdemServicoFrotasClick.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_pesquisaOrdemServicoFrotasClick(TObject* /*Sender*/) {
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(
      "SELECT OS.SEQUENCIAL_ORDEM_SERVICO \"Ordem Serviço\", OS.DESCRICAO \"Descrição\", OS.DATA_ABERTURA "
      "\"Data Abertura\" FROM korva_man.ORDEM_SERVICO OS INNER JOIN korva_man.OBJETO_INDUSTRIA OI ON "
      "OI.SEQUENCIAL_OBJETO_INDUSTRIA = OS.SEQUENCIAL_OBJETO_INDUSTRIA WHERE OS.DATA_ENCERRAMENTO IS NULL AND "
      "TO_CHAR(OS.SEQUENCIAL_ORDEM_SERVICO) LIKE :WordSearch ESCAPE '\\' ORDER BY OS.DATA_ABERTURA DESC");
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolhido = F_PesquisaGlobal->Open();
  // Focus returns to the order field before the result is tested, so it ends up there whether or
  // not an order was picked.
  Foca(DBEditNROS);
  if (escolhido.IsNullOrEmpty()) return;
  Linha().FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").SetValue(escolhido);
  DBEditNROSExit(DBEditNROS);
}

// Loads the description of an industrial order, or clears both fields when the number is unknown.
// It shows no message and throws nothing, so the user can still leave the field, and FormShow can
// call it without risking an abort.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit(TObject* /*Sender*/) {
  data::Query& linha = Linha();
  if (linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").IsNull()) return;
  const Variant descricao = BuscaValor("korva_man.ORDEM_SERVICO", "DESCRICAO", "SEQUENCIAL_ORDEM_SERVICO", "",
                                       linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").Value());
  // Existence is tested by looking up the key itself, because an order may exist with an empty
  // description and must not be taken for a missing one.
  const bool existe = !BuscaValor("korva_man.ORDEM_SERVICO", "SEQUENCIAL_ORDEM_SERVICO", "SEQUENCIAL_ORDEM_SERVICO", "",
                                  linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").Value())
                           .IsNullOrEmpty();
  if (!existe) {
    linha.FieldByName("DESC_ORDEM_SERVICO").Clear();
    linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").Clear();
    return;
  }
  linha.FieldByName("DESC_ORDEM_SERVICO").SetValue(descricao);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_OrdemServicoFrotasClick(TObject* /*Sender*/) {
  data::Query& linha = Linha();
  // Fleet orders are searched per asset, so without an asset code there is nothing to filter by
  // and the search window is not opened.
  if (linha.FieldByName("CODIGO_BEM").AsString().empty()) {
    MessageDlg("É Necessário Infromar o Bem!", mtWarning, {mbOK});
    return;
  }
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(
      "SELECT OS.NUMERO_ORDEM_SERVICO \"Ordem Serviço\", OS.DATA_ABERTURA \"Data Abertura\" FROM "
      "korva_fro.ORDEM_SERVICO OS INNER JOIN korva_fro.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = OS.CODIGO_EQUIPAMENTO "
      "INNER JOIN korva_fis.BEM B ON B.ID_BEM = EQ.ID_BEM WHERE B.CODIGO_BEM = :CODIGO_BEM AND OS.DATA_ENCERRAMENTO IS "
      "NULL AND TO_CHAR(OS.NUMERO_ORDEM_SERVICO) LIKE :WordSearch ESCAPE '\\' ORDER BY OS.DATA_ABERTURA DESC");
  // Bound after SetText, because the parameter comes from the SQL text and belongs to the
  // statement just set.
  F_PesquisaGlobal->Query.ParamByName("CODIGO_BEM").SetValue(linha.FieldByName("CODIGO_BEM").Value());
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolhido = F_PesquisaGlobal->Open();
  Foca(DBEdit6);
  if (escolhido.IsNullOrEmpty()) return;
  linha.FieldByName("NUM_OS_FROTAS").SetValue(escolhido);
  DBEdit6Exit(DBEdit6);
}

// Accepts a fleet order only if one query confirms three things together: the number exists, it
// belongs to the row's asset, and it is still open. Null and 0 both mean no order and pass
// unchecked.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit(TObject* /*Sender*/) {
  data::Query& linha = Linha();
  if (linha.FieldByName("NUM_OS_FROTAS").IsNull() || linha.FieldByName("NUM_OS_FROTAS").AsFloat() == 0) return;
  if (linha.FieldByName("CODIGO_BEM").AsString().empty()) Recusa(DBEdit4, "É Necessário Infromar o Bem!");
  const Variant abertura = ValorCusto(
      "SELECT TO_CHAR(OS.DATA_ABERTURA, 'DD/MM/YYYY') FROM korva_fro.ORDEM_SERVICO OS INNER JOIN korva_fro.EQUIPAMENTO "
      "EQ ON EQ.CODIGO_EQUIPAMENTO = OS.CODIGO_EQUIPAMENTO INNER JOIN korva_fis.BEM B ON B.ID_BEM = EQ.ID_BEM WHERE "
      "B.CODIGO_BEM = :CODIGO_BEM AND OS.DATA_ENCERRAMENTO IS NULL AND OS.NUMERO_ORDEM_SERVICO = :NUM_OS_FROTAS",
      {{"CODIGO_BEM", linha.FieldByName("CODIGO_BEM").Value()}, {"NUM_OS_FROTAS", linha.FieldByName("NUM_OS_FROTAS").Value()}});
  // A miss clears the number and then aborts, so a wrong order does not remain on the row, unlike
  // a refused account or asset, which stays in its field to be corrected.
  if (abertura.IsNullOrEmpty()) {
    MessageDlg("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique.", mtWarning, {mbOK});
    linha.FieldByName("NUM_OS_FROTAS").Clear();
    throw EAbort();
  }
  // For fleet orders the description column holds the opening date as DD/MM/YYYY text, which
  // DBText6 then shows below the number.
  linha.FieldByName("DESC_ORDEM_SERVICO").SetValue(abertura);
}

}  // namespace korva::purchasing
