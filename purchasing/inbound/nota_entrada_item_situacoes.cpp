// The inbound item's CFOP and tax situations (ICMS, IPI, PIS/COFINS) with their searches, and
// the PIS/COFINS credit base and type: each exit checks the code against the fiscal registers,
// fills its description and defaults and computes the taxes again. A company abroad (country
// 5860, IVA) skips the Brazilian checks.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/validacoes_imposto_entrada.h"

namespace korva::purchasing {

namespace {

// Compared with == against the configured country; a whole number of this size is exact in a
// double, so the equality holds.
constexpr double kPaisIva = 5860;

// A null :TIPO_NATUREZA switches the type filter off, which is how freight invoices get to see the
// inbound CFOPs of all types. The description is column 1 and the code column 2, and the search
// call passes 2, 1 to match; reordering the columns means changing that call too.
constexpr const char* kSqlPesquisaCfop = R"(/*PRG #1757*/
SELECT NOME "Descrição", CODIGO_NATUREZA_OPERACAO "Código"
  FROM korva_mat.NATUREZA_OPERACAO
 WHERE OPERACAO = 'E'
   AND (:TIPO_NATUREZA IS NULL OR TIPO_NATUREZA = :TIPO_NATUREZA)
 ORDER BY NOME)";

constexpr const char* kSqlPesquisaSituacaoIcms = R"(/*PRG #1757*/
SELECT DESCRICAO "Descrição", CODIGO_SITUACAO_TRIBUTARIA "Código"
  FROM korva_fis.SITUACAO_TRIBUTARIA
 ORDER BY DESCRICAO)";

constexpr const char* kSqlPesquisaSituacaoIpi = R"(/*PRG #1757*/
SELECT DESCRICAO "Descrição", CODIGO_SITUACAO_IPI "Código"
  FROM korva_fis.SITUACAO_TRIBUTARIA_IPI
 WHERE OPERACAO = 'E'
 ORDER BY DESCRICAO)";

// The code comes first here, so this search is opened with 1, 2 where the ICMS and IPI searches
// use 2, 1.
constexpr const char* kSqlPesquisaSituacaoPisCofins = R"(/*PRG #4489*/
SELECT CODIGO_SITUACAO_PIS_COFINS "Código", DESCRICAO "Descrição"
  FROM korva_fis.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE OPERACAO = 'E'
 ORDER BY CODIGO_SITUACAO_PIS_COFINS)";

// The join limits the list to the bases linked to the item's CFOP. With a null CFOP the comparison
// matches nothing and the list is empty.
constexpr const char* kSqlPesquisaBaseCredito = R"(/*PRG #1757*/
SELECT B.CODIGO_CREDITO "Código", B.DESCRICAO "Descrição"
  FROM korva_fis.BASE_CREDITO_PIS_COFINS B, korva_fis.BASE_CREDITO_CFOP C
 WHERE C.CODIGO_BASE_CREDITO = B.CODIGO_CREDITO
   AND C.CODIGO_NATUREZA_OPERACAO = :CFOP
 ORDER BY B.CODIGO_CREDITO)";

// The same restriction by CFOP as the credit base search, through the link table of the credit
// types.
constexpr const char* kSqlPesquisaTipoCredito = R"(/*PRG #1757*/
SELECT T.CODIGO_CREDITO "Código", T.DESCRICAO "Descrição"
  FROM korva_fis.TIPO_CREDITO_PIS_COFINS T, korva_fis.TIPO_CREDITO_CFOP C
 WHERE C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO
   AND C.CODIGO_NATUREZA_OPERACAO = :CFOP
 ORDER BY T.CODIGO_CREDITO)";

// The PIS/COFINS situation's rules and the company's default rates by its incidence.
constexpr const char* kSqlAtributosPisCofins = R"(SELECT S.CODIGO_TIPO_TRIBUTACAO, NVL(S.INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO,
       DECODE(NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1), 1, S.ALIQ_PIS_NAO_CUMULATIVO, S.ALIQ_PIS_CUMULATIVO) ALIQUOTA_PIS,
       DECODE(NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1), 1, S.ALIQ_COFINS_NAO_CUMULATIVO, S.ALIQ_COFINS_CUMULATIVO) ALIQUOTA_COFINS,
       NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,
       NVL(S.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS, NVL(S.DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS,
       NVL(S.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(S.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM korva_fis.SITUACAO_TRIBUTARIA_PIS_COFINS S, korva_fis.EMPRESA E
 WHERE S.CODIGO_SITUACAO_PIS_COFINS = :CST
   AND E.CODIGO_EMPRESA = :EMPRESA
 ORDER BY DECODE(S.OPERACAO, 'E', 0, 1))";

// The exits of the tax situations and of the credit codes do nothing when this is false, while the
// searches, and the CFOP exit for a Brazilian company, put the record into edit instead.
bool EmEdicao(const data::DataSet& item) { return item.State() == data::dsEdit || item.State() == data::dsInsert; }

// A setting that is absent or empty counts as not IVA, so the Brazilian checks apply by default.
// Emptiness is tested before the conversion to a number.
bool PaisIva() {
  const Variant pais = ValorConfig("CODIGO_PAIS_EMPRESA");
  return !pais.IsNullOrEmpty() && pais.AsDouble() == kPaisIva;
}

// Abort leaves by exception, so callers write no return after a refusal and the code below them
// can take the tested condition as met. CanFocus is asked first because focusing a hidden or
// disabled control would itself fail and hide the refusal.
[[noreturn]] void Recusa(const std::string& mensagem, TDBEdit* edit) {
  MessageDlg(mensagem, mtError, {mbOK});
  if (edit->CanFocus()) edit->SetFocus();
  Abort();
}

// Moves the focus without a message and without ending the handler; the caller decides whether to
// return or to Abort.
void Foca(TDBEdit* edit) {
  if (edit->CanFocus()) edit->SetFocus();
}

// The partner's state as the invoice list reads it; a header typed since the list was read has
// it from its supplier (else its customer).
std::string UfParceiro(const data::DataSet& nota) {
  const std::string uf = nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
  if (!uf.empty()) return uf;
  const data::Field& fornecedor = nota.FieldByName("CODIGO_FORNECEDOR");
  // The supplier wins when both codes are present. If its register has no state, the result is
  // empty and the customer is not tried.
  if (!fornecedor.IsNull())
    return BuscaValor("korva_mat.fornecedor", "uf", "codigo_fornecedor", "", fornecedor.Value()).AsString();
  return BuscaValor("korva_fin.cliente", "uf", "codigo_cliente", "", nota.FieldByName("CODIGO_CLIENTE").Value())
      .AsString();
}

}  // namespace

// Keeps the CFOP from before typing for the comparison in the exit. Null becomes 0 here and in
// CFOP_new, so going from no CFOP to 1102 counts as a change.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter(TObject* /*Sender*/) {
  const data::Field& cfop = MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO");
  Cfop_Old = cfop.IsNull() ? 0 : cfop.AsFloat();
}

// Works in a fixed order: blank text, CFOP check, credit base and type defaults, existence of the
// CFOP, match with the partner's state, then the recalculation. A failure ends the exit by
// exception, so the later steps do not run, but what was already written to the item, such as the
// credit defaults, stays there.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  // Whatever way the exit ends, the DIFAL tab follows the CFOP.
  struct Final {
    TF_Nota_Entrada_Detalhe_Item_Novo& form;
    // Abort and Recusa unwind the stack, so a plain call at the end of the method would be missed;
    // the object therefore has to be declared before the first of them. Destructors are noexcept
    // by default, so an exception let out of HabilitaAbaDifal would end the program.
    ~Final() { form.HabilitaAbaDifal(); }
  } final{*this};
  data::Field& campo = item.FieldByName("CODIGO_NATUREZA_OPERACAO");
  CFOP_new = campo.IsNull() ? 0 : campo.AsFloat();
  // Blank text removes the stored code and then aborts without a message. The descriptions and
  // taxes are not touched on this path.
  if (Trim(DBEdit18->Text()).empty()) {
    if (EmEdicao(item) && !campo.IsNull()) campo.Clear();
    Abort();
  }
  const bool iva = PaisIva();
  if (!iva) {
    if (!ValidaCFOPEntrada(CFOP_new)) {
      Foca(DBEdit18);
      Abort();
    }
    // Closed first so that opening it runs the query again with the new CFOP instead of keeping
    // the previous one's row.
    Q_BaseCreditoCFOP.Close();
    Q_BaseCreditoCFOP.ParamByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(CFOP_new);
    Q_BaseCreditoCFOP.Open();
    if (Q_BaseCreditoCFOP.IsEmpty() || Q_BaseCreditoCFOP.FieldByName("CODIGO_BASE_CREDITO").IsNull() ||
        Q_BaseCreditoCFOP.FieldByName("CODIGO_TIPO_CREDITO").IsNull()) {
      // The old codes are cleared before the refusal, because Recusa does not return. Otherwise
      // the item would keep a credit base and type belonging to another CFOP.
      if (EmEdicao(item))
        for (const char* coluna :
             {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
          item.FieldByName(coluna).Clear();
      Recusa("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, "
             "para o CFOP " +
                 FloatToStr(CFOP_new) + "! Por favor, verifique!",
             DBEdit18);
    }
    if (!EmEdicao(item)) item.Edit();
    // A changed CFOP overwrites both codes; an unchanged one fills just those that are null. For
    // example, leaving the field with 1102 before and after keeps a base chosen by hand and fills
    // a missing type, whereas going from 1102 to 2102 replaces both. Each code is copied with its
    // description so the pair cannot drift apart.
    const bool mudou = Cfop_Old != CFOP_new;
    for (auto [codigo, descricao] : {std::pair{"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO"},
                                     std::pair{"CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"}}) {
      if (!mudou && !item.FieldByName(codigo).IsNull()) continue;
      item.FieldByName(codigo).SetValue(Q_BaseCreditoCFOP.FieldByName(codigo).Value());
      item.FieldByName(descricao).SetValue(Q_BaseCreditoCFOP.FieldByName(descricao).Value());
    }
  }
  // Runs for an IVA company as well: its CFOP must still exist in the register, although the state
  // rules further down are skipped.
  if (!campo.IsNull()) {
    const auto natureza = ConsultaSQL(
        "SELECT TIPO_NATUREZA, NOME FROM korva_mat.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
        {{"CFOP", Variant(CFOP_new)}});
    if (natureza->IsEmpty()) Recusa("CFOP inexistente !", DBEdit18);
    // A freight invoice skips the comparison of states and also leaves the description as it was.
    if (nota.FieldByName("EH_FRETE").AsInteger() == 0) {
      const std::string tipo = natureza->FieldByName("TIPO_NATUREZA").AsString();
      const std::string ufEmpresa = nota.FieldByName("UF_EMPRESA").AsString();
      const std::string ufParceiro = UfParceiro(nota);
      // The required type follows from the two states: a company in SP needs DE for a partner in
      // SP, FE for one in MG and EI for one marked EX. b_cfopClick filters its list by the same
      // mapping, so the two must change together.
      if (!iva) {
        if (ufEmpresa == ufParceiro && tipo != "DE")
          Recusa("Não pode utilizar este CFOP, pois não é de Dentro do Estado!", DBEdit18);
        if (ufParceiro == "EX" && tipo != "EI")
          Recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !", DBEdit18);
        // EX also differs from the company's state, so without the last condition a foreign
        // partner with a correct EI code would be refused here.
        if (ufEmpresa != ufParceiro && tipo != "FE" && ufParceiro != "EX")
          Recusa("Não pode utilizar este CFOP, pois não é Fora do Estado!", DBEdit18);
      }
      // The Edit call above belongs to the Brazilian branch, so for an IVA company the record may
      // not be in edit at this point and the description is then left alone.
      if (EmEdicao(item)) item.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(natureza->FieldByName("NOME").Value());
    }
  }
  // Reached when no check has refused the code, and run even if the CFOP is the same as before.
  Valor_Unitario(this);
}

// Choosing from the list writes the field directly, so the exit is called by hand to apply the
// same checks and defaults as typing. If it refuses, its exception passes through here and the
// chosen code stays in the field.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick(TObject* /*Sender*/) {
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  Variant tipo;
  if (nota.FieldByName("EH_FRETE").AsInteger() != 1) {
    const std::string ufEmpresa = nota.FieldByName("UF_EMPRESA").AsString();
    const std::string ufParceiro = UfParceiro(nota);
    tipo = Variant(ufEmpresa == ufParceiro ? "DE" : ufParceiro == "EX" ? "EI" : "FE");
  }
  // The focus moves before the field is written: DBEdit18Enter has to read the old CFOP while it
  // is still there, or the exit would compare against a stale value. The other searches keep the
  // same order.
  Foca(DBEdit18);
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaCfop, {{"TIPO_NATUREZA", tipo}}, 2, 1, 1, pgWordSearch);
  // Nothing chosen leaves the item untouched, not even put into edit.
  if (escolhido.IsNullOrEmpty()) return;
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(escolhido);
  DBEdit18Exit(DBEdit18);
}

// Decides by the first digit of the CFOP: 2102 and 3102 show the tab, 1102 hides it. No table or
// an empty code hides it too, and the emptiness test must come before the first character is read.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAbaDifal() {
  const std::string cfop = MainTable != nullptr ? MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").AsString() : "";
  const bool interestadual = !cfop.empty() && (cfop[0] == '2' || cfop[0] == '3');
  tbDifal->Enabled = interestadual;
  tbDifal->TabVisible = interestadual;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter(TObject* /*Sender*/) {
  sit_trib_Old = MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
}

// Unlike the CFOP exit, a refusal here returns instead of aborting, so the caller carries on
// normally. The description, the tax type and the recalculations then keep their earlier values,
// since steps 5 to 11 are skipped.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  if (!EmEdicao(item)) return;
  // 1.
  if (Trim(DBEdit20->Text()).empty()) {
    item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
    return;
  }
  // 2.
  sit_trib_New = item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
  // A local copy keeps the comparison and step 7 on the same old value even if a focus change in
  // between runs DBEdit20Enter and rewrites the member.
  const std::string anterior = sit_trib_Old;
  const bool mudou = sit_trib_New != anterior;
  // Has to come before the check and step 9, because both use this box: ticked, it turns off the
  // ICMS flag passed to verifica_situacao.
  if (mudou) ReiniciaLiberado(chkLiberadoICMS);
  // Opened on demand, since the two category flags read next choose between the transfer branch
  // and the normal check, and are also passed to that check.
  if (!Q_Categoria.Active()) AbreCategoria();
  const int transferencia = Q_Categoria.FieldByName("NOTA_TRANSFERENCIA_ICMS").AsInteger();
  const int regimeEspecial = Q_Categoria.FieldByName("POSSUI_REGIME_ESPECIAL").AsInteger();
  // 3. and 4. The transfer situation 090 opens the rate and base fields instead of the check.
  if ((transferencia == 1 || regimeEspecial == 1) && (sit_trib_New == "090" || sit_trib_New == "90")) {
    // Both spellings are accepted because the codes are compared as text. When taxes are computed
    // automatically the fields are not opened and vHabilitaCheck keeps its earlier value, yet the
    // check is still skipped.
    if (!vImpostoEntradaAutomatico) {
      vHabilitaCheck = true;
      for (TDBEdit* edit : {ICMS, BASE_CALCULO_ICMS}) {
        edit->Enabled = true;
        edit->Color = clWindow;
      }
    }
  } else if (!ValidaCSTICMSEntrada(sit_trib_New, false, ICMS, transferencia, VALOR_ICMS_NFE, chkLiberadoICMS,
                                   nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsString(), regimeEspecial)) {
    // An IVA company also gets the flag lowered but continues with the steps below, where the flag
    // governs the observation box.
    vHabilitaCheck = false;
    if (!PaisIva()) {
      PageControl4->SetActivePage(tsICMS);
      Foca(DBEdit20);
      return;
    }
  }
  // 5.
  AjustaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, chkLiberadaValorDesoneracao, regimeEspecial);
  // 6.
  item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")
      .SetValue(BuscaValor("korva_fis.situacao_tributaria", "descricao", "codigo_situacao_tributaria", "",
                           Variant(sit_trib_New)));
  const Variant tipo = BuscaValor("korva_fis.situacao_tributaria", "codigo_tipo_tributacao",
                                  "codigo_situacao_tributaria", "", Variant(sit_trib_New));
  double tipoNumero = 0;
  // A missing or non-numeric type becomes 0 instead of raising. Step 9 passes the result to
  // AjustaICMSDestacado, so this must be set before then.
  V_CodigoTipoTributacao =
      !tipo.IsNullOrEmpty() && TryStrToFloat(tipo.AsString(), tipoNumero) ? static_cast<int>(tipoNumero) : 0;
  // 7. The books' observation box follows a change between taxed and untaxed situations.
  if (nota.FieldByName("SITUACAO").AsString().substr(0, 1) != "F") {
    // The box is open exactly when vHabilitaCheck is false, so the flag has to be settled by steps
    // 3 and 4 first.
    dbCheckImprimeObsLivros->Enabled = !vHabilitaCheck;
    if (mudou) RegraObsLivros(anterior, sit_trib_New, vHabilitaCheck);
  } else {
    // An invoice whose situation starts with F keeps the box locked, and the rule for its value is
    // not applied.
    dbCheckImprimeObsLivros->Enabled = false;
  }
  // 8.
  if (mudou) item.FieldByName("VALOR_ICMS_DESTACADO_NFE").SetAsFloat(0);
  // 9.
  verifica_situacao(sit_trib_New, item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, !chkLiberadoICMS->Checked(),
                    false, false, false, false, false, false, false, false);
  // These follow verifica_situacao, so they work from the item as the new situation has left it.
  Valor_Unitario(this);
  CalculaDifAliquotaItem();
  AjustaICMSDestacado(V_CodigoTipoTributacao);
  // 10. An injunction takes the stated ICMS out of the PIS/COFINS bases.
  if (mudou && LiminarExcluiICMSBasePis(nota.FieldByName("CODIGO_FORNECEDOR").AsFloat()) == 1)
    verifica_situacao(sit_trib_New, item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, false, false, true,
                      false, !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(), false, false);
  // 11.
  if (mudou) CalculaDesoneracaoICMS();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick(TObject* /*Sender*/) {
  Foca(DBEdit20);
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaSituacaoIcms, 2, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(escolhido);
  DBEdit20Exit(DBEdit20);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Enter(TObject* /*Sender*/) {
  sitTribIPIOld = MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString();
}

// The same course as the ICMS exit in a shorter form: blank text clears just the description, a
// refusal returns to the field, and success fills the description before the recalculation.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  sitTribIPINew = item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString();
  if (Trim(DBEdit38->Text()).empty()) {
    item.FieldByName("DESCRICAO_SITUACAO_IPI").Clear();
    return;
  }
  const bool mudou = sitTribIPINew != sitTribIPIOld;
  if (mudou) ReiniciaLiberado(chkLiberadoIPI);
  // The check comes first in the condition, so it also runs for an IVA company; only its refusal
  // is ignored.
  if (!ValidaCSTIPIEntrada(sitTribIPINew, false, IPI, VALOR_IPI_NFE, chkLiberadoIPI) && !PaisIva()) {
    PageControl4->SetActivePage(tsIPI);
    Foca(DBEdit38);
    return;
  }
  item.FieldByName("DESCRICAO_SITUACAO_IPI")
      .SetValue(BuscaValor("korva_fis.situacao_tributaria_ipi", "descricao", "codigo_situacao_ipi", "",
                           Variant(sitTribIPINew)));
  // The flags are positional. The fourth reports a changed IPI situation and the fifth is off when
  // the IPI release box is ticked; the positions that the ICMS and PIS/COFINS exits use stay
  // false.
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), sitTribIPINew,
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, mudou,
                    !chkLiberadoIPI->Checked(), false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton11Click(TObject* /*Sender*/) {
  Foca(DBEdit38);
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaSituacaoIpi, 2, 1, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI").SetValue(escolhido);
  DBEdit38Exit(DBEdit38);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Enter(TObject* /*Sender*/) {
  sit_trib_pis_cofins_old = MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString();
}

// One situation governs both taxes, so the check, the release boxes, the credit boxes and the
// rates are handled in pairs from the PIS column.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  // 1.
  if (Trim(DBEdit51->Text()).empty()) {
    item.FieldByName("DESCRICAO_SITUACAO_PIS_COFINS").Clear();
    return;
  }
  // 2.
  sit_trib_pis_cofins_new = item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString();
  const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
  if (mudou) {
    // Both boxes are reset before the check and step 6 read them.
    ReiniciaLiberado(chkLiberadoPIS);
    ReiniciaLiberado(chkLiberadoCOFINS);
  }
  // 3.
  if (!ValidaCSTPisCofinsEntrada(sit_trib_pis_cofins_new, false, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE,
                                 ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE, chkLiberadoPIS, chkLiberadoCOFINS) &&
      !PaisIva()) {
    PageControl4->SetActivePage(tsPISCOFINS);
    Foca(DBEdit51);
    return;
  }
  // 4.
  item.FieldByName("DESCRICAO_SITUACAO_PIS_COFINS")
      .SetValue(BuscaValor("korva_fis.situacao_tributaria_pis_cofins", "descricao", "codigo_situacao_pis_cofins",
                           " OPERACAO = 'E' ", Variant(sit_trib_pis_cofins_new)));
  // 5. The situation's rules for the invoice's company.
  const auto atributos =
      ConsultaSQL(kSqlAtributosPisCofins, {{"CST", Variant(sit_trib_pis_cofins_new)},
                                           {"EMPRESA", detalhe_.Lista().Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").Value()}});
  // Just the first row is read; the query sorts the inbound row first in case the code also exists
  // for another operation. With no row, the boxes, flags and rates stay as they were and step 6
  // still runs.
  if (!atributos->IsEmpty()) {
    // Both conditions are required: tax type 1 with average cost incidence 0 gives false and
    // unticks both boxes.
    const bool credita = atributos->FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger() == 1 &&
                         atributos->FieldByName("INCIDE_CUSTO_MEDIO").AsInteger() == 1;
    // The boxes' handlers write CREDITA_PIS and CREDITA_COFINS and recompute the cost.
    for (TDBCheckBox* caixa : {cbPis, cbCofins}) {
      // Set only on a difference, so the handlers do not recompute the cost for nothing. The box
      // is then locked, because the situation decides the credit and not the user.
      if (caixa->Checked() != credita) caixa->SetChecked(credita);
      caixa->Enabled = false;
    }
    for (const char* flag : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS",
                             "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
      item.FieldByName(flag).SetValue(atributos->FieldByName(flag).Value());
    // The deduction flags above are refreshed on each exit, but the rates only on a change, so a
    // rate typed by hand survives passing through the field again. A company whose incidence is 1
    // or null gets the non-cumulative rates, any other value the cumulative ones.
    if (mudou) {
      item.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetValue(atributos->FieldByName("ALIQUOTA_PIS").Value());
      item.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").SetValue(atributos->FieldByName("ALIQUOTA_COFINS").Value());
    }
  }
  // 6.
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(), sit_trib_pis_cofins_new, false, false,
                    false, false, false, mudou, false, !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(),
                    false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick(TObject* /*Sender*/) {
  Foca(DBEdit51);
  const Variant escolhido = F_PesquisaGlobal2->Open(kSqlPesquisaSituacaoPisCofins, 1, 2, 1, pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS").SetValue(escolhido);
  // COFINS receives the same code as PIS; it is written here because the exit called next reads
  // only the PIS column.
  MainTable->FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(escolhido);
  DBEdit51Exit(DBEdit51);
}

// Blank is accepted and clears just the description; for a Brazilian company the CFOP exit fills a
// null code again the next time it succeeds.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  if (Trim(DBEdit49->Text()).empty()) {
    item.FieldByName("DESCRICAO_BASE_CREDITO").Clear();
    return;
  }
  // The base is judged together with the item's CFOP, so a code valid for one CFOP can be refused
  // for another. A refusal aborts, unlike in the tax situation exits.
  if (!ValidaBaseCreditoCFOP(descricao_Base_credito, item.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(),
                             item.FieldByName("CODIGO_BASE_CREDITO").Value())) {
    Foca(DBEdit49);
    Abort();
  }
}

// Follows the credit base exit, with the type judged against the item's CFOP and a refusal ending
// in Abort.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit(TObject* /*Sender*/) {
  if (MainTable == nullptr || !EmEdicao(*MainTable)) return;
  data::DataSet& item = *MainTable;
  if (Trim(DBEdit50->Text()).empty()) {
    item.FieldByName("DESCRICAO_TIPO_CREDITO").Clear();
    return;
  }
  if (!ValidaTipoCreditoCFOP(descricao_tipo_credito, item.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(),
                             item.FieldByName("CODIGO_TIPO_CREDITO").Value())) {
    Foca(DBEdit50);
    Abort();
  }
}

// The list is bound to the CFOP now in the item, so that has to be filled first. The exit called
// at the end checks the chosen code in the same way as a typed one.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick(TObject* /*Sender*/) {
  Foca(DBEdit49);
  const Variant escolhido = F_PesquisaGlobal2->Open(
      kSqlPesquisaBaseCredito, {{"CFOP", MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").Value()}}, 1, 2, 1,
      pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_BASE_CREDITO").SetValue(escolhido);
  DBEdit49Exit(DBEdit49);
}

// Depends on the item's CFOP as the credit base search does; if the exit refuses the choice, the
// exception leaves through here with the code already written.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick(TObject* /*Sender*/) {
  Foca(DBEdit50);
  const Variant escolhido = F_PesquisaGlobal2->Open(
      kSqlPesquisaTipoCredito, {{"CFOP", MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").Value()}}, 1, 2, 1,
      pgWordSearch);
  if (escolhido.IsNullOrEmpty()) return;
  if (!EmEdicao(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_TIPO_CREDITO").SetValue(escolhido);
  DBEdit50Exit(DBEdit50);
}

}  // namespace korva::purchasing
