// The inbound item's rate difference (DIFAL) and automatic entry taxes. With automatic entry
// taxes on (the switch set, the invoice on or after their start date, not a return) the item's
// CFOP, tax situations, rates and credit boxes come from the entry-tax rules and are locked. The
// DIFAL of an item from another state follows its origin and internal rates; the "DIF (+)" box
// that adds it to the average unit cost is ticked by the company's parameter.
#include <string>

#include "frame/inbound_difal.h"
#include "frame/errors/mensagem_erro.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/validacoes_imposto_entrada.h"
#include "purchasing/xml_import/f_nota_entrada_detalhe_item_regras_imposto.h"
#include "purchasing/xml_import/imposto_entrada_automatico.h"

namespace korva::purchasing {

namespace {

bool EmEdicao(const data::DataSet& item) { return item.State() == data::dsEdit || item.State() == data::dsInsert; }

double Numero(const data::DataSet& item, const char* campo) {
  const data::Field& f = item.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

// Reads a rule column by position. A position past the end, an empty value and text that is not a
// number all give 0, so callers test for > 0 and cannot tell a rule's 0 from a missing value.
double Elemento(const TRetornaRegra& regra, size_t i) {
  if (i >= regra.size() || regra[i].IsNullOrEmpty()) return 0;
  double valor = 0;
  return TryStrToFloat(regra[i].AsString(), valor) ? valor : 0;
}

// Text counterpart of Elemento, for codes whose digits matter: a situation code \"00\" is a value
// here, while as a number it would look missing.
std::string Texto(const TRetornaRegra& regra, size_t i) {
  return i < regra.size() && !regra[i].IsNullOrEmpty() ? regra[i].AsString() : std::string();
}

// Accepts a null control, so the lock lists can be run over controls that do not exist.
void Trava(TControl* controle, bool travado) {
  if (controle != nullptr) controle->Enabled = !travado;
}

}  // namespace

// Creates the DIFAL and stock controls and wires their handlers. The parents tsICMS, pnlTributacao
// and pnlItem and the edit ALIQUOTA_ICMS_INTERNO must exist beforehand, since they are used here
// and not created. The other methods use these controls without creating them, so this has to run
// first.
void TF_Nota_Entrada_Detalhe_Item_Novo::construirDifal() {
  data::DataSource* item = &detalhe_.DS_Item_Entrada;
  const auto campo = [&](const char* name, TWinControl* parent, const char* field) {
    TDBEdit* edit = Add<TDBEdit>(name, parent);
    edit->SetDataSource(item);
    edit->SetDataField(field);
    edit->TabStop = true;
    return edit;
  };
  // The checked and unchecked values match the 1 and 0 that the click handlers and the entry-tax
  // rules write to the same fields.
  const auto caixa = [&](const char* name, TWinControl* parent, const char* field, const char* caption) {
    TDBCheckBox* box = Add<TDBCheckBox>(name, parent);
    box->Caption = caption;
    box->SetValueChecked("1");
    box->SetValueUnchecked("0");
    box->SetDataSource(item);
    box->SetDataField(field);
    return box;
  };
  Edt_AliquotaEstadoOrigem = campo("Edt_AliquotaEstadoOrigem", tsICMS, "ALIQUOTA_ESTADO_ORIGEM");
  Edt_AliquotaEstadoOrigem->OnEnter = [this](TObject* s) { Edt_AliquotaEstadoOrigemEnter(s); };
  Edt_AliquotaEstadoOrigem->OnExit = [this](TObject* s) { Edt_AliquotaEstadoOrigemExit(s); };
  // This edit belongs to another part of the form; only its enter and exit handlers are attached
  // here, the DBEdit37 pair.
  ALIQUOTA_ICMS_INTERNO->OnEnter = [this](TObject* s) { DBEdit37Enter(s); };
  ALIQUOTA_ICMS_INTERNO->OnExit = [this](TObject* s) { DBEdit37Exit(s); };
  DBEditBASEDIFERENCIAL = campo("DBEditBASEDIFERENCIAL", tsICMS, "BASE_DIFERENCIAL_ALIQUOTA");
  DBEditBASEDIFERENCIAL->OnExit = [this](TObject* s) { DBEditBASEDIFERENCIALExit(s); };
  // Stays read-only until CKLIBERABASEDIF is ticked; CKLIBERABASEDIFClick switches it.
  DBEditBASEDIFERENCIAL->ReadOnly = true;
  CKLIBERABASEDIF = caixa("CKLIBERABASEDIF", tsICMS, "LIBERA_BASE_DIF_ALIQUOTA", "Alterar a base");
  CKLIBERABASEDIF->OnClick = [this](TObject* s) { CKLIBERABASEDIFClick(s); };
  DBEdit45 = campo("DBEdit45", tsICMS, "DIFERENCIAL_ALIQUOTA");
  // Disabled for the user, but its exit handler still matters: the rule fill calls it directly
  // after writing the rate.
  DBEdit45->Enabled = false;
  DBEdit45->OnExit = [this](TObject* s) { DBEdit45Exit(s); };
  DBEditValorDifal = campo("DBEditValorDifal", tsICMS, "VALOR_DIFERENCIAL_ALIQUOTA");
  DBEditValorDifal->Enabled = false;
  DBEditValorDifal->Color = clInactiveBorder;

  btnVisualizaRegrasImpostos = Add<TSpeedButton>("btnVisualizaRegrasImpostos", pnlTributacao);
  btnVisualizaRegrasImpostos->Caption = "Visualizar Regras de Impostos";
  // AtivaImpostoEntradaAutomatico shows it once the automatic taxes apply.
  btnVisualizaRegrasImpostos->Visible = false;
  btnVisualizaRegrasImpostos->OnClick = [this](TObject* s) { btnVisualizaRegrasImpostosClick(s); };

  gbEstoque = Add<TGroupBox>("gbEstoque", pnlItem);
  gbEstoque->Caption = "Estoque";
  cbIcms = caixa("cbIcms", gbEstoque, "CREDITA_ICMS", "ICMS (-)");
  cbIpi = caixa("cbIpi", gbEstoque, "CREDITA_IPI", "IPI (-)");
  cbPis = caixa("cbPis", gbEstoque, "CREDITA_PIS", "PIS (-)");
  cbCofins = caixa("cbCofins", gbEstoque, "CREDITA_COFINS", "COFINS (-)");
  CBICMSST = caixa("CBICMSST", gbEstoque, "CREDITA_ICMS_ST", "ICMS ST (+)");
  // The five boxes share one handler, which finds the field through the box it receives. The
  // pointer is captured by value, because the loop variable is gone when a click arrives.
  for (TDBCheckBox* box : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST})
    box->OnClick = [this, box](TObject*) { CreditoClick(box); };
  cbxDifAliquota = caixa("cbxDifAliquota", gbEstoque, "CREDITA_DIFERENCIAL_ALIQUOTA", "DIF (+)");
  cbxDifAliquota->OnClick = [this](TObject* s) { cbxDifAliquotaClick(s); };
}

// The flag goes into the row before Valor_Unitario runs, so the recalculation already finds the
// new choice. Outside edit or insert nothing is written, which also covers clicks fired while the
// box only follows the data.
void TF_Nota_Entrada_Detalhe_Item_Novo::CreditoClick(TDBCheckBox* caixa) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  MainTable->FieldByName(caixa->DataField()).SetAsInteger(caixa->Checked() ? 1 : 0);
  Valor_Unitario(caixa);
}

// Also reached from code: MarcaCreditoDifal changes the box and relies on this handler to store
// the flag and recompute the cost.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbxDifAliquotaClick(TObject* Sender) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  MainTable->FieldByName("CREDITA_DIFERENCIAL_ALIQUOTA").SetAsInteger(cbxDifAliquota->Checked() ? 1 : 0);
  Valor_Unitario(Sender);
}

// Decides whether the rules govern this item, checking the return, the switch and the start date
// in that order. Any failed check ends in desliga, which resets the flag and hides the button but
// does not touch the locks on the fields.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtivaImpostoEntradaAutomatico() {
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  const auto desliga = [this] {
    vImpostoEntradaAutomatico = false;
    btnVisualizaRegrasImpostos->Visible = false;
  };
  // 1. A return takes its taxes from the note it returns.
  const auto categoria = ConsultaSQL(
      "SELECT NVL(DEVOLUCAO, 0) FROM korva_mat.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :1",
      {{"1", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
  // A category without a row, or with a null DEVOLUCAO, counts as not a return.
  if (!categoria->IsEmpty() && categoria->Fields(0).AsInteger() != 0) return desliga();
  // 2.
  vImpostoEntradaAutomatico = ImpostoEntradaAutomaticoAtivo();
  if (!vImpostoEntradaAutomatico) return desliga();
  // 3. Only from the start date on.
  const Variant inicio = InicioImpostoEntradaAutomatico();
  // Without a configured start date the limit is 0, so it holds back no ordinary entry date.
  vDataImpostoEntradaAutomatico = inicio.IsNullOrEmpty() ? 0 : inicio.AsDouble();
  // The casts drop the time of day, so an invoice on the start day itself qualifies: 45000.25
  // against a start of 45000.75 compares 45000 with 45000 and goes on.
  if (static_cast<long>(nota.FieldByName("DATA_ENTRADA").AsFloat()) < static_cast<long>(vDataImpostoEntradaAutomatico))
    return desliga();
  // 4.
  btnVisualizaRegrasImpostos->Visible = true;
  // Everything is locked first; AplicaRegrasImpostoEntrada later unlocks the fields for which a
  // rule brings no value.
  BloqueiaCamposImpostoEntrada();
}

// Fetches one rule each for ICMS, IPI and PIS/COFINS and copies its columns into the item. Element
// 0 is the rule's id: if it is not positive, that tax is marked in the result and its fields are
// left alone, while the other taxes still go on. MainTable must be set and open for editing.
TF_Nota_Entrada_Detalhe_Item_Novo::RegrasAusentes TF_Nota_Entrada_Detalhe_Item_Novo::AplicaRegrasImpostoEntrada(
    int categoria, const std::string& ufOrigem, const std::string& ufDestino, int naturezaEstabelecimento,
    int enquadramento, int classificacaoFiscal, int entidade, TDateTime dataEntrada) {
  data::DataSet& item = *MainTable;
  RegrasAusentes ausentes;
  // A field set as the user would: its enter handler, the value, its exit handler.
  const auto digita = [&item](TDBEdit* edit, const char* campo, const Variant& valor) {
    if (edit->OnEnter) edit->OnEnter(edit);
    item.FieldByName(campo).SetValue(valor);
    if (edit->OnExit) edit->OnExit(edit);
  };
  // The flag is stored even when it is 0, but only a positive one recomputes the unit cost and
  // locks the box.
  const auto credito = [&](const TRetornaRegra& regra, size_t i, const char* campo, TDBCheckBox* caixa) {
    const int marca = static_cast<int>(Elemento(regra, i));
    item.FieldByName(campo).SetAsInteger(marca);
    if (marca > 0) {
      Valor_Unitario(this);
      Trava(caixa, true);
    }
  };
  // Whatever stops a step, a field handler's silent abort after its own message included, the fill
  // is abandoned with the step's error and the tax fields left clear.
  const auto falha = [this](const std::string& mensagem, const std::exception& erro, bool focaProduto) {
    MessageDlg(mensagem + "\r" + MensagemDoErro(erro), mtError, {mbOK});
    LimpaCamposImpostoEntrada();
    // Focus moves only if the control can take it, because focusing a hidden or disabled control
    // would raise another error.
    if (focaProduto && CODIGO_MATERIAL->CanFocus()) CODIGO_MATERIAL->SetFocus();
    Abort();
  };

  // 1. ICMS.
  try {
    const TRetornaRegra regra = BuscaRegraImpostoEntradaICMS(categoria, ufOrigem, ufDestino, naturezaEstabelecimento,
                                                             enquadramento, classificacaoFiscal, dataEntrada);
    if (!(Elemento(regra, 0) > 0)) {
      ausentes.icms = true;
    } else {
      // The id is kept on the item so that btnVisualizaRegrasImpostosClick can show the rule that
      // was applied.
      item.FieldByName("ID_PARAMETRO_IMP_ENT_ICMS").SetAsFloat(Elemento(regra, 0));
      // manipuladores chooses between typing through the edit's handlers and a plain write;
      // destravaSemValor says whether a missing value opens the field to the user. With element 10
      // at 18, ICMS becomes 18 and is locked; with 0 the row keeps its value and the field is
      // unlocked.
      const auto numero = [&](size_t i, TDBEdit* edit, const char* campo, bool manipuladores, bool destravaSemValor) {
        if (Elemento(regra, i) > 0) {
          if (manipuladores)
            digita(edit, campo, Variant(Elemento(regra, i)));
          else
            item.FieldByName(campo).SetAsFloat(Elemento(regra, i));
          Trava(edit, true);
        } else if (destravaSemValor) {
          Trava(edit, false);
        }
      };
      if (Elemento(regra, 8) > 0) {
        digita(DBEdit18, "CODIGO_NATUREZA_OPERACAO", Variant(Elemento(regra, 8)));
        Trava(DBEdit18, true);
      } else {
        Trava(DBEdit18, false);
      }
      // Tested as text, not with > 0, so that a code made of zeros is accepted.
      if (!Texto(regra, 9).empty()) {
        digita(DBEdit20, "CODIGO_SITUACAO_TRIBUTARIA", Variant(Texto(regra, 9)));
        Trava(DBEdit20, true);
      } else {
        Trava(DBEdit20, false);
      }
      numero(10, ICMS, "ICMS", true, true);
      numero(11, REDUCAO_ICMS, "REDUCAO_ICMS", true, true);
      numero(15, ICMS_DIFERIDO, "ICMS_DIFERIDO", true, true);
      // The exit handler of DBEdit45 may tick or untick the DIF (+) box by the company's
      // parameter. The rule's own flag, element 24, is written further down and so has the last
      // word. A missing rate leaves the field locked as it was.
      numero(21, DBEdit45, "DIFERENCIAL_ALIQUOTA", true, false);
      numero(14, ALIQUOTA_REDUCAO_ICMS_ST, "ALIQUOTA_REDUCAO_ICMS_ST", false, true);
      // The rule's ST rate is its margin column.
      numero(13, ALIQUOTA_ICMS_ST, "ALIQUOTA_ICMS_ST", false, true);
      credito(regra, 22, "CREDITA_ICMS", cbIcms);
      credito(regra, 23, "CREDITA_ICMS_ST", CBICMSST);
      credito(regra, 24, "CREDITA_DIFERENCIAL_ALIQUOTA", cbxDifAliquota);
      const std::string formato = Texto(regra, 25);
      if (formato.empty()) {
        item.FieldByName("FORMATO_ICMS_ST_RETIDO").Clear();
      } else {
        item.FieldByName("FORMATO_ICMS_ST_RETIDO").SetAsString(formato);
        // Must come after element 9 has been written, since the situation code is read back from
        // the row.
        verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                          item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                          item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, false, false,
                          false, false, false, false, false, false);
        Trava(cbFormatoICMSSTRetido, true);
      }
      // Written without handlers on purpose of order: the exit handlers of these two rates
      // recalculate DIFERENCIAL_ALIQUOTA and would replace the rate just taken from element 21.
      numero(26, Edt_AliquotaEstadoOrigem, "ALIQUOTA_ESTADO_ORIGEM", false, false);
      numero(27, ALIQUOTA_ICMS_INTERNO, "ALIQUOTA_ICMS_INTERNO", false, false);
    }
  } catch (const std::exception& erro) {
    falha("Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: ", erro, true);
  }

  // 2. IPI.
  try {
    // Unlike the ICMS search, this one takes the entity and no states.
    const TRetornaRegra regra = BuscaRegraImpostoEntradaIPI(categoria, classificacaoFiscal, entidade, dataEntrada);
    if (!(Elemento(regra, 0) > 0)) {
      ausentes.ipi = true;
    } else {
      item.FieldByName("ID_PARAMETRO_IMP_ENT_IPI").SetAsFloat(Elemento(regra, 0));
      if (!Texto(regra, 5).empty()) {
        digita(DBEdit38, "SITUACAO_TRIBUTARIA_IPI", Variant(Texto(regra, 5)));
        Trava(DBEdit38, true);
      } else {
        Trava(DBEdit38, false);
      }
      // A rate of 0 in the rule counts as no rate, so the field is opened for typing.
      if (Elemento(regra, 6) > 0) {
        digita(IPI, "IPI", Variant(Elemento(regra, 6)));
        Trava(IPI, true);
      } else {
        Trava(IPI, false);
      }
      credito(regra, 12, "CREDITA_IPI", cbIpi);
    }
  } catch (const std::exception& erro) {
    falha("Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: ", erro, false);
  }

  // 3. PIS/COFINS.
  try {
    const TRetornaRegra regra =
        BuscaRegraImpostoEntradaPisCofins(categoria, classificacaoFiscal, enquadramento, entidade, dataEntrada);
    if (!(Elemento(regra, 0) > 0)) {
      ausentes.pisCofins = true;
    } else {
      item.FieldByName("ID_PARAMETRO_IMP_ENT_PISCOFINS").SetAsFloat(Elemento(regra, 0));
      // Only the exit handler runs here, after the value is in the row; the enter handler is not
      // called as it is in digita.
      const auto codigo = [&](size_t i, TDBEdit* edit, const char* campo) {
        if (Elemento(regra, i) > 0) {
          item.FieldByName(campo).SetAsFloat(Elemento(regra, i));
          if (edit->OnExit) edit->OnExit(edit);
          Trava(edit, true);
        } else {
          Trava(edit, false);
        }
      };
      codigo(6, DBEdit49, "CODIGO_BASE_CREDITO");
      codigo(7, DBEdit50, "CODIGO_TIPO_CREDITO");
      if (!Texto(regra, 8).empty()) {
        digita(DBEdit51, "SITUACAO_TRIBUTARIA_PIS", Variant(Texto(regra, 8)));
        Trava(DBEdit51, true);
      } else {
        Trava(DBEdit51, false);
      }
      // Both rates follow the same path, element 9 for PIS and element 10 for COFINS; each is
      // locked or opened on its own, so a rule can fix one and leave the other to the user.
      for (auto [i, edit, campo] : {std::tuple{size_t{9}, ALIQUOTA_PERCENTUAL_PIS, "ALIQUOTA_PERCENTUAL_PIS"},
                                    std::tuple{size_t{10}, ALIQUOTA_PERCENTUAL_COFINS, "ALIQUOTA_PERCENTUAL_COFINS"}}) {
        if (Elemento(regra, i) > 0) {
          digita(edit, campo, Variant(Elemento(regra, i)));
          Trava(edit, true);
        } else {
          Trava(edit, false);
        }
      }
      credito(regra, 17, "CREDITA_PIS", cbPis);
      credito(regra, 18, "CREDITA_COFINS", cbCofins);
    }
  } catch (const std::exception& erro) {
    falha("Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse produto: ", erro, true);
  }
  // Reached only when none of the three steps failed; the caller learns from the flags which taxes
  // had no rule.
  return ausentes;
}

// Clears to null rather than 0, descriptions included, so no text remains for a code that is gone.
// A column absent from the query is skipped. Outside edit the values stay, but the fields are
// locked all the same.
void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaCamposImpostoEntrada() {
  data::DataSet& item = *MainTable;
  if (EmEdicao(item))
    for (const char* campo :
         {"CODIGO_NATUREZA_OPERACAO", "DESCRICAO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA",
          "DESCRICAO_SITUACAO_TRIBUTARIA", "ICMS", "REDUCAO_ICMS", "ICMS_DIFERIDO", "DIFERENCIAL_ALIQUOTA",
          "ALIQUOTA_ICMS_INTERNO", "ALIQUOTA_REDUCAO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_ESTADO_ORIGEM",
          "FORMATO_ICMS_ST_RETIDO", "SITUACAO_TRIBUTARIA_IPI", "DESCRICAO_SITUACAO_IPI", "IPI", "CODIGO_BASE_CREDITO",
          "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO", "SITUACAO_TRIBUTARIA_PIS",
          "DESCRICAO_SITUACAO_PIS_COFINS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
          "CREDITO_PRESUMIDO_PIS_COFINS"})
      if (data::Field* f = item.FindField(campo)) f->Clear();
  BloqueiaCamposImpostoEntrada();
}

// Besides the edits, the list holds the buttons next to them and the credit boxes, so a locked
// value cannot be changed by another route. A new tax control has to be added here and, if it
// shows the locked colour, in CorCamposImpostoEntrada too.
void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaCamposImpostoEntrada() {
  for (TControl* controle : std::initializer_list<TControl*>{
           DBEdit18, b_cfop, DBEdit20, b_STributaria, ICMS, REDUCAO_ICMS, ICMS_DIFERIDO, DBEdit45, ALIQUOTA_ICMS_INTERNO,
           ALIQUOTA_REDUCAO_ICMS_ST, ALIQUOTA_ICMS_ST, Edt_AliquotaEstadoOrigem, cbFormatoICMSSTRetido, DBEdit38,
           SpeedButton11, IPI, DBEdit49, b_base_credito, DBEdit50, b_tipo_credito, DBEdit51, b_sit_pis_cofins,
           ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, CREDITO_PRESUMIDO_PIS_COFINS, cbIcms, cbIpi, cbPis,
           cbCofins, CBICMSST, cbxDifAliquota})
    Trava(controle, true);
  CorCamposImpostoEntrada(clBtnFace);
}

// Changes only the colour, never the lock. DESCRICAO_SITUACAO_IPI is coloured here although it is
// not in the lock list.
void TF_Nota_Entrada_Detalhe_Item_Novo::CorCamposImpostoEntrada(TColor cor) {
  for (TControl* controle : std::initializer_list<TControl*>{
           DBEdit18, DBEdit20, ICMS, REDUCAO_ICMS, ICMS_DIFERIDO, DBEdit45, ALIQUOTA_ICMS_INTERNO,
           ALIQUOTA_REDUCAO_ICMS_ST, ALIQUOTA_ICMS_ST, DBEdit38, DESCRICAO_SITUACAO_IPI, IPI, DBEdit49, DBEdit50, DBEdit51,
           ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, CREDITO_PRESUMIDO_PIS_COFINS, Edt_AliquotaEstadoOrigem})
    controle->Color = cor;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick(TObject* /*Sender*/) {
  // The rules window is created on first use and then reused. A tax without a stored rule id is
  // passed as 0.
  if (F_Nota_Entrada_Detalhe_Item_RegrasImposto == nullptr) CriaRegrasImposto();
  data::DataSet& item = *MainTable;
  F_Nota_Entrada_Detalhe_Item_RegrasImposto->ChamaTela(Numero(item, "ID_PARAMETRO_IMP_ENT_ICMS"),
                                                       Numero(item, "ID_PARAMETRO_IMP_ENT_IPI"),
                                                       Numero(item, "ID_PARAMETRO_IMP_ENT_PISCOFINS"));
}

// A company without a parameter row counts as not marking automatically.
bool TF_Nota_Entrada_Detalhe_Item_Novo::MarcaAutoDifal(double codigoEmpresa) {
  const Variant marca =
      ValorSQL("SELECT NVL(MARCAR_AUTO_NOTA_ENTRADA_DIFAL, 0) FROM korva_mat.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :1",
               {{"1", Variant(codigoEmpresa)}});
  return !marca.IsNullOrEmpty() && marca.AsDouble() > 0;
}

// Writes the rate difference from the internal and origin rates, then lets MarcaCreditoDifal judge
// the new value; the other order would decide on the old one. Invoices whose status starts with C,
// F, O or R are left unchanged, and an empty status does not block.
void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaDiferencialAliquota() {
  const std::string situacao = detalhe_.Lista().Q_Nota_Entrada.FieldByName("SITUACAO").AsString().substr(0, 1);
  if (situacao == "C" || situacao == "F" || situacao == "O" || situacao == "R") return;
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  item.FieldByName("DIFERENCIAL_ALIQUOTA")
      .SetAsFloat(DiferencialAliquota(Numero(item, "ALIQUOTA_ICMS_INTERNO"), Numero(item, "ALIQUOTA_ESTADO_ORIGEM")));
  MarcaCreditoDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCreditoDifal() {
  const std::string situacao = detalhe_.Lista().Q_Nota_Entrada.FieldByName("SITUACAO").AsString().substr(0, 1);
  if (situacao == "C" || situacao == "F" || situacao == "O" || situacao == "R") return;
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  // With the parameter on, a difference of 6 ticks the box and a difference of 0 unticks it. With
  // the parameter off the result is false for any difference, so a box ticked by hand is unticked
  // at the next recalculation.
  const bool marca = MarcaAutoDifal(detalhe_.Lista().Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsFloat()) &&
                     Numero(*MainTable, "DIFERENCIAL_ALIQUOTA") > 0;
  // The box's handler writes the flag and recomputes the cost; a box already right is left alone.
  if (cbxDifAliquota->Checked() != marca) cbxDifAliquota->SetChecked(marca);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemEnter(TObject* /*Sender*/) {
  // Kept for the exit handler, which recalculates only if the rate differs; null is stored as 0.
  aliq_estado_origem_old = Numero(*MainTable, "ALIQUOTA_ESTADO_ORIGEM");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemExit(TObject* /*Sender*/) {
  aliq_estado_origem_new = Numero(*MainTable, "ALIQUOTA_ESTADO_ORIGEM");
  // Passing through the field without a change must not overwrite a difference already in the row.
  // Going from empty to 0 counts as no change.
  if (aliq_estado_origem_new == aliq_estado_origem_old) return;
  // The rate is renewed first, so RecalculaDifalItem starts with the new DIFERENCIAL_ALIQUOTA in
  // the row.
  RecalculaDiferencialAliquota();
  RecalculaDifalItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Enter(TObject* /*Sender*/) {
  // Same pairing as for the origin rate, with its own variables so that the two fields do not
  // disturb each other.
  aliq_icms_interno_old = Numero(*MainTable, "ALIQUOTA_ICMS_INTERNO");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Exit(TObject* /*Sender*/) {
  aliq_icms_interno_new = Numero(*MainTable, "ALIQUOTA_ICMS_INTERNO");
  // For example, 18 typed over 18 ends here, while 18 changed to 20 renews the rate and then the
  // item's DIFAL.
  if (aliq_icms_interno_new == aliq_icms_interno_old) return;
  RecalculaDiferencialAliquota();
  RecalculaDifalItem();
}

// No old value is compared here, so each exit recalculates, even with the base unchanged.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBASEDIFERENCIALExit(TObject* /*Sender*/) {
  RecalculaDiferencialAliquota();
  RecalculaDifalItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CKLIBERABASEDIFClick(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  MainTable->FieldByName("LIBERA_BASE_DIF_ALIQUOTA").SetAsInteger(CKLIBERABASEDIF->Checked() ? 1 : 0);
  // The base opens only if the box is ticked and the edit can take focus. On unticking,
  // CalculaDifAliquotaItem runs only while the edit is focusable, and the edit is closed again in
  // either case.
  if (!CKLIBERABASEDIF->Checked() || !DBEditBASEDIFERENCIAL->CanFocus()) {
    if (DBEditBASEDIFERENCIAL->CanFocus()) CalculaDifAliquotaItem();
    DBEditBASEDIFERENCIAL->ReadOnly = true;
  } else {
    DBEditBASEDIFERENCIAL->ReadOnly = false;
  }
  // Called last, when ReadOnly already has its final state.
  AjustaCampoLiberado(DBEditBASEDIFERENCIAL, CKLIBERABASEDIF);
}

// The cost is recomputed first for the new rate. If MarcaCreditoDifal then changes the DIF (+)
// box, that box's handler recomputes it once more with the new flag.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit45Exit(TObject* Sender) {
  Valor_Unitario(Sender);
  MarcaCreditoDifal();
}

}  // namespace korva::purchasing
