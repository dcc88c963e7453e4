// The sales-note item editor: creation, opening, the CFOP with its search and its check against
// the states, the weighing check and the closing.
#include <algorithm>
#include <cmath>

#include "frame/fiscal_helpers.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/f_notas_fiscais_faturamento_itens_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::notes {

namespace {

// A row being inserted counts as in edit too, so a new item passes the same gate as an existing
// one that was opened for change.
bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert;
}

double Positivo(double valor) { return valor > 0 ? valor : 0; }

constexpr const char* kSqlNaturezaSaida = R"(/*PRG# 6754*/
SELECT TIPO_NATUREZA, NOME, OPERACAO
  FROM korva_mat.NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND OPERACAO = 'S')";

}  // namespace

KORVA_REGISTER_FORM_ON(TF_NotasFiscaisFaturamentoItensDetalhe, TF_NotasFiscaisDetalhe);

TF_NotasFiscaisFaturamentoItensDetalhe::TF_NotasFiscaisFaturamentoItensDetalhe(TComponent* owner,
                                                                               TF_NotasFiscaisDetalhe& detalhe)
    : TF_DetailGrid5(owner), detalhe_(detalhe) {
  construirItem();
  construirICMS();
  construirICMSST();
  construirOutros();
  construirDados();
  ligarEventos();
  FirstTabField = DBEditNCM;
}

// --- helpers ---

data::Query& TF_NotasFiscaisFaturamentoItensDetalhe::item() const {
  // The detail's sales items, also while the editor is closed (the DIEF choice is kept current).
  return MainTable != nullptr ? *MainTable : detalhe_.Q_Item_Saida;
}

// The detail's MainTable is dereferenced without a test, so it must be assigned before any method
// here reads the note.
data::Query& TF_NotasFiscaisFaturamentoItensDetalhe::nota() const { return *detalhe_.MainTable; }

// A null field reads as 0, which lets the tax formulas run on an unfilled row. Code that must tell
// null from 0 has to ask the field itself, as verifica_situacao does for MODALIDADE_ICMS_ST.
double TF_NotasFiscaisFaturamentoItensDetalhe::valor(const char* campo) const {
  const data::Field& field = item().FieldByName(campo);
  return field.IsNull() ? 0 : field.AsFloat();
}

std::string TF_NotasFiscaisFaturamentoItensDetalhe::texto(const char* campo) const {
  return item().FieldByName(campo).AsString();
}

void TF_NotasFiscaisFaturamentoItensDetalhe::grava(const char* campo, double valor) {
  item().FieldByName(campo).SetAsFloat(valor);
}

// Taking a Variant allows a field to be set to null, which grava cannot do; the revenue nature is
// cleared this way.
void TF_NotasFiscaisFaturamentoItensDetalhe::escreve(const char* campo, const Variant& valor) {
  item().FieldByName(campo).SetValue(valor);
}

bool TF_NotasFiscaisFaturamentoItensDetalhe::Editando() const { return EmEdicao(item()); }

void TF_NotasFiscaisFaturamentoItensDetalhe::Habilita(TControl* controle, bool habilitado) {
  controle->Enabled = habilitado;
  controle->Color = habilitado ? clWindow : clMenu;
}

// Handlers may call this while the target is hidden or disabled; the focus then simply stays where
// it is.
void TF_NotasFiscaisFaturamentoItensDetalhe::Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

void TF_NotasFiscaisFaturamentoItensDetalhe::ZeraEstado() {
  V_PossuiResolucaoSefaz_33 = 0;
  V_CodigoTipoTributacao = 0;
  V_Diferimento = 0;
  V_CodigoTipoReducao = 0;
  V_MotivoReducaoAdRem = 0;
  V_AliquotaAdRemICMS = 0;
  V_AliquotaReducaoAdRemICMS = 0;
  V_AliquotaAdRemICMSRetencao = 0;
  V_AliquotaAdRemICMSRetidoAnteriormente = 0;
  V_AliquotaICMSDiferido = 0;
  vicmsDiferidoGrupoICMS = 0;
  V_CodigoSituacaoTributaria.clear();
  V_CodigoAjusteIcmsDesonerado.clear();
  V_SituacaoTributariaIcmsOrigemMonofasica = false;
}

// --- opening ---

void TF_NotasFiscaisFaturamentoItensDetalhe::FormShow(TObject* Sender) {
  // Values kept from the item shown before are dropped ahead of the inherited show, so none of
  // them is carried over to this item.
  ZeraEstado();
  TF_DetailGrid5::FormShow(Sender);
  vicmsDiferidoGrupoICMS = 0;

  // The query is closed before its parameter changes and reopened for this item. Verifica_Pesagens
  // later relies on it being open to tell whether the item has lots.
  Q_Item_Lote.Close();
  Q_Item_Lote.ParamByName("id_item_saida_produto").SetValue(item().FieldByName("ID_ITEM_SAIDA_PRODUTO").Value());
  Q_Item_Lote.Open();
  if (Q_Item_Lote.FindField("PESO") != nullptr) Q_Item_Lote.FieldByName("PESO").DisplayFormat = ",0.000";
  Q_Entidade.Close();
  Q_Entidade.ParamByName("CODIGO_CLIENTE").SetValue(nota().FieldByName("CODIGO_CLIENTE").Value());
  Q_Entidade.ParamByName("CODIGO_FORNECEDOR").SetValue(nota().FieldByName("CODIGO_FORNECEDOR").Value());
  Q_Entidade.Open();

  // The substitution tax is the sum of the credited and the previously retained value, so either
  // one alone is enough to give a non-zero amount: 0 + 12.50 passes 12.50.
  configurarDief(texto("OPERACAO"), texto("TIPO_NATUREZA"), valor("VALOR_ICMS_ST") + valor("VALOR_ICMS_ST_RETIDO"));
  const std::string pis = texto("SITUACAO_TRIBUTARIA_PIS");
  // This also writes to the item, since amounts that the situation does not allow are zeroed as
  // the editor opens. The PIS code is passed for COFINS as well.
  verifica_situacao(texto("SITUACAO_TRIBUTARIA_ICMS"), texto("SITUACAO_TRIBUTARIA_IPI"), pis, pis);

  PageControl1->SetActivePage(TabICMS);
  habilitarDIFAL();
  Q_Formato.Close();
  Q_Formato.Open();

  const std::string cst = texto("SITUACAO_TRIBUTARIA_ICMS");
  // Without a CST there is nothing to look up, so both ST groups and the format choice are locked
  // directly.
  if (cst.empty()) {
    HabilitaEditsGrupo(GroupBoxAproveitamento, false);
    HabilitaEditsGrupo(GroupBoxSemAproveitamento, false);
    cbFormato->Enabled = false;
  } else {
    HabilitaGruposICMSST(cst);
  }

  // The exit handlers recalculate only when a rate differs from the one remembered here. Reading
  // comes after verifica_situacao because that call may have just set the reduction to 0.
  old_aliquota_desoneracao = Positivo(valor("ALIQUOTA_DESONERACAO"));
  old_aliquota_reducao = Positivo(valor("ALIQUOTA_REDUCAO"));
  CarregaBeneficioFiscal();
  V_PossuiResolucaoSefaz_33 = static_cast<int>(valor("POSSUI_RESOLUCAO_ICMS_SEFAZ"));
  // Records whether the item was opened with a monophasic CST. ValidaTrocaSituacaoMonofasica
  // measures a later change against this opening state, not against the last code typed.
  V_SituacaoTributariaIcmsOrigemMonofasica = CSTMonofasicoDaLinha();
  // Kept so that DBEdit47Exit can put this base back when the new CST does not take the monophasic
  // path.
  Old_BaseCalculoICMS = valor("BASE_CALCULO_ICMS");
  old_adRemICMSReten = Positivo(valor("ADREMICMSRETEN"));
  old_adRemICMSRet = Positivo(valor("ADREMICMSRET"));

  // The product decides whether the panel shows, while the CST decides which captions and edits
  // apply.
  ExibeTributacaoMonofasica(ProdutoTributacaoMonofasica("P", valor("SEQUENCIAL_PRODUTO")) == 1);
}

// --- CFOP ---

void TF_NotasFiscaisFaturamentoItensDetalhe::b_NaturezaOperacaoClick(TObject* /*Sender*/) {
  Foca(DBEdit5);
  Q_UF.Close();
  Q_UF.ParamByName("sequencial_nota_saida").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  Q_UF.Open();
  const std::string ufNota = Q_UF.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
  const std::string ufEmpresa = nota().FieldByName("UF_EMPRESA").AsString();
  std::string sql;
  // With the check on, the list offers just the type that DBEdit5Exit will accept. For a company
  // in SP, a recipient in SP gives DE, one in MG gives FE, and the state code EX gives EI.
  if (detalhe_.valida_cfop == 1) {
    const char* tipo = ufNota == ufEmpresa ? "DE" : ufNota == "EX" ? "EI" : "FE";
    const char* titulo = ufNota == ufEmpresa ? "\"Nome\"" : "\"Descrição\"";
    sql = std::string("SELECT /*PRG# 6754*/ NOME ") + titulo +
          ", CODIGO_NATUREZA_OPERACAO \"Código\" FROM korva_mat.NATUREZA_OPERACAO WHERE OPERACAO = 'S' "
          "AND TIPO_NATUREZA = '" + tipo + "' ORDER BY NOME";
  } else {
    sql = "SELECT /*PRG# 6754*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\" "
          "FROM korva_mat.NATUREZA_OPERACAO WHERE OPERACAO = 'S' ORDER BY NOME";
  }
  const Variant codigo = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch);
  // A null result means that nothing was chosen, and the item keeps its code.
  if (codigo.IsNull()) return;
  escreve("CODIGO_NATUREZA_OPERACAO", codigo);
  // The exit handler is called directly so that a picked code gets the same check, name and DIEF
  // setup as a typed one.
  DBEdit5Exit(DBEdit5);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit5Exit(TObject* /*Sender*/) {
  if (!Editando() || DBEdit5->Text().empty()) return;
  const data::Field& cfop = item().FieldByName("CODIGO_NATUREZA_OPERACAO");
  // A code equal to the field's old value needs no query and no check.
  if (cfop.Value() == cfop.OldValue()) return;
  // Abort raises, so no statement after a call to recusa runs and the callers need no return. The
  // focus must therefore be moved before it.
  const auto recusa = [this](const std::string& mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    Foca(DBEdit5);
    Abort();
  };
  // The catch does the work of a finally block: the DIFAL tab is brought in line with the code on
  // a refusal or a database error too, and the exception then goes on to the caller.
  try {
    Q_UF.Close();
    Q_UF.ParamByName("sequencial_nota_saida").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    Q_UF.Open();
    data::Query natureza;
    natureza.SQL.SetText(kSqlNaturezaSaida);
    natureza.ParamByName("CODIGO_NATUREZA_OPERACAO").SetValue(cfop.Value());
    natureza.Open();
    // The query accepts outgoing operations only (OPERACAO = 'S'), so an existing code of another
    // operation is also reported as nonexistent.
    if (natureza.IsEmpty()) recusa("Natureza de Operação inexistente !");
    const std::string tipo = natureza.FieldByName("TIPO_NATUREZA").AsString();
    if (detalhe_.valida_cfop == 1) {
      const std::string ufNota = Q_UF.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
      const std::string ufEmpresa = nota().FieldByName("UF_EMPRESA").AsString();
      // At most one of the three refusals fits a given state. The last one leaves out EX because a
      // foreign recipient also differs from the company's state and was already judged by the test
      // before it.
      if (ufNota == ufEmpresa && tipo != "DE")
        recusa("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
      if (ufNota == "EX" && tipo != "EI")
        recusa("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
      if (ufNota != ufEmpresa && tipo != "FE" && ufNota != "EX")
        recusa("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
    }
    escreve("NATUREZA_OPERACAO", natureza.FieldByName("NOME").Value());
    configurarDief(natureza.FieldByName("OPERACAO").AsString(), tipo,
                   valor("VALOR_ICMS_ST") + valor("VALOR_ICMS_ST_RETIDO"));
  } catch (...) {
    habilitarDIFAL();
    throw;
  }
  habilitarDIFAL();
}

// --- weighing check and closing ---

bool TF_NotasFiscaisFaturamentoItensDetalhe::Verifica_Pesagens() {
  // An item without lots has nothing to compare and passes. Active is tested first so that IsEmpty
  // is asked only of an open query.
  if (!Q_Item_Lote.Active() || Q_Item_Lote.IsEmpty()) return true;
  data::Query lotes;
  // The totals are read from the table again; Q_Item_Lote serves only to show that the item has
  // lots.
  lotes.SQL.SetText(
      "SELECT /*PRG# 6753*/ COUNT(*) QUANTIDADE, SUM(Peso) PESO FROM korva_ven.Item_Saida_Produto_Lote "
      "WHERE id_item_saida_produto = :id_item_saida_produto");
  lotes.ParamByName("id_item_saida_produto").SetValue(item().FieldByName("ID_ITEM_SAIDA_PRODUTO").Value());
  lotes.Open();
  const double quantidade = valor("QUANTIDADE");
  std::string pesagens;
  std::string quantidadeItem;
  // For "U" each lot counts as one unit, so the number of lots is compared with the rounded
  // quantity: 12 lots agree with a quantity of 12.3, while 11 do not. Otherwise the summed weight
  // is compared.
  if (DBRadioGroup1->Value() == "U") {
    const double contagem = lotes.FieldByName("QUANTIDADE").AsFloat();
    if (FormatFloat(",0", contagem) == FormatFloat(",0", std::nearbyint(quantidade))) return true;
    pesagens = FloatToStr(contagem);
    quantidadeItem = FloatToStr(quantidade);
  } else {
    // SUM gives null when no row matches, or when no lot has a weight, and that is taken as 0.
    const double peso = lotes.FieldByName("PESO").IsNull() ? 0 : lotes.FieldByName("PESO").AsFloat();
    pesagens = FormatFloat(",0.000", peso);
    quantidadeItem = FormatFloat(",0.000", quantidade);
    // Comparing the formatted texts limits the test to three decimals, so 10.0004 and 10 both read
    // as 10.000 and agree.
    if (pesagens == quantidadeItem) return true;
  }
  MessageDlg("O total de pesagens ( " + pesagens + " ), não confere com a quantidade do item ( " + quantidadeItem +
                 " ) !",
             mtError, {mbOK});
  // The inherited close has already run and may have left the edit state, so the item is put back
  // in edit for correction.
  if (!Editando()) item().Edit();
  return false;
}

void TF_NotasFiscaisFaturamentoItensDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  // When the inherited close has already refused, the weighing check is skipped and no second
  // message appears.
  if (Action == caNone) return;
  // The check keeps the editor open, with the item in edit, while the lots disagree.
  if (ValorConfig("calculo_faturamento").AsString() == "METODO_C" && !Verifica_Pesagens()) Action = caNone;
}

}  // namespace korva::notes
