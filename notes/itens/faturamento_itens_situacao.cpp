// The sales-note item editor's tax situations: what the ICMS and PIS/COFINS CSTs enable and
// force to zero, the change of a CST with its monophasic guard, the ST groups, the ICMS value,
// the reduction through the server's ICMS calculation, the ST value and PIS/COFINS with the
// revenue nature.
#include <algorithm>

#include "frame/fiscal_helpers.h"
#include "frame/item_tax_formulas.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/f_notas_fiscais_faturamento_itens_detalhe.h"
#include "notes/itens/pis_cofins_item.h"
#include "notes/itens/regras_tributacao_item.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::notes {

namespace {

// The codes as the item keeps them: the origin digit and the two-digit situation ("061").
constexpr const char* kSqlPesquisaSituacaoICMS = R"(/*PRG# 4489*/
SELECT CASE WHEN CODIGO_SITUACAO_TRIBUTARIA < 1000 THEN LPAD(CODIGO_SITUACAO_TRIBUTARIA, 3, '0')
            ELSE TO_CHAR(CODIGO_SITUACAO_TRIBUTARIA) END "Situação Tributária",
       DESCRICAO "Descrição"
  FROM korva_fis.Situacao_Tributaria)";

// The code is padded to two digits, so 1 comes back as 01.
constexpr const char* kSqlPesquisaSituacaoPisCofins = R"(/*PRG# 4489*/
SELECT DESCRICAO "Descrição", LPAD(CODIGO_SITUACAO_PIS_COFINS, 2, '0') "Código"
  FROM korva_fis.situacao_tributaria_pis_cofins)";

// The revenue natures of the item's PIS/COFINS situation (the situation bound as a value).
constexpr const char* kSqlPesquisaNaturezaReceita = R"(/*PRG# 4489*/
SELECT CODIGO_NATUREZA_RECEITA "Código", DESCRICAO "Descrição"
  FROM korva_fis.natureza_receita_pis_cofins
 WHERE codigo_situacao_pis_cofins = :codigo_situacao_pis_cofins)";

double Positivo(double valor) { return valor > 0 ? valor : 0; }

}  // namespace

// The whole code is compared, origin digit included: "061" matches and "61" does not.
bool TF_NotasFiscaisFaturamentoItensDetalhe::CSTMonofasicoDaLinha() const {
  const std::string cst = texto("SITUACAO_TRIBUTARIA_ICMS");
  return cst == "002" || cst == "015" || cst == "053" || cst == "061";
}

// Both conditions are needed: the panel stands for the product and the code for the row. The
// answer is valid only after ExibeTributacaoMonofasica has run for the current product.
bool TF_NotasFiscaisFaturamentoItensDetalhe::CaminhoMonofasico() const {
  return Pn_TributacaoMonofasica->Visible && CSTMonofasicoDaLinha();
}

// The captions depend on the CST alone, so this must be called after each change of the code,
// whether or not the panel is shown.
void TF_NotasFiscaisFaturamentoItensDetalhe::LegendasICMS() {
  const bool monofasico = CSTMonofasicoDaLinha();
  LabelAliquotaICMS->Caption = monofasico ? "Valor ad rem" : "Aliq.";
  LabelPercentualICMS->Caption = monofasico ? "" : "%";
  LabelBaseICMS->Caption = monofasico ? "Base ICMS Monofásico" : "Base Cálculo";
  LabelValorICMS->Caption = monofasico ? "Valor ICMS" : "Valor Imposto";
}

// --- CST situation ---

void TF_NotasFiscaisFaturamentoItensDetalhe::verifica_situacao(const std::string& situacao_icms,
                                                               const std::string& /*situacao_ipi*/,
                                                               const std::string& /*situacao_cofins*/,
                                                               const std::string& situacao_pis) {
  // The flags read here drive the rest of the method, which enables edits and at the same time
  // zeroes the amounts of those it locks, so that no locked field keeps a value the user cannot
  // correct.
  const SituacaoTributariaICMS icms = LeSituacaoTributariaICMS(situacao_icms);

  // Deferral.
  if (icms.diferimento != 1) {
    grava("ICMS_DIFERIDO", 0);
    Habilita(DBEditdiferido, false);
  } else {
    Habilita(DBEditdiferido, true);
    // The group's deferral only fills an empty rate: a typed 50 stays 50, and 0 takes
    // vicmsDiferidoGrupoICMS. FormShow sets that value to 0 before calling this method, so opening
    // an item brings in no deferral.
    if (valor("ICMS_DIFERIDO") == 0) grava("ICMS_DIFERIDO", vicmsDiferidoGrupoICMS);
  }

  V_CodigoTipoTributacao = icms.codigoTipoTributacao;
  V_Diferimento = icms.diferimento;
  V_CodigoTipoReducao = icms.codigoTipoReducao;
  V_CodigoSituacaoTributaria = situacao_icms;
  // DBEdit30Exit reads this field back and passes it to the ICMS calculation, so it must be
  // written before that handler runs.
  grava("CODIGO_TIPO_TRIBUTACAO_ICMS", icms.codigoTipoTributacao);

  // PIS/COFINS: types 1 and 3 have rates; the others none (the bases stay).
  const int tipoPis = TipoTributacaoPisCofins(situacao_pis);
  const bool aliquotasPisCofins = tipoPis == 1 || tipoPis == 3;
  Habilita(DBEdit32, aliquotasPisCofins);
  Habilita(DBEdit35, aliquotasPisCofins);
  // A situation of type 2, for example, locks both rate edits and clears the rates together with
  // the values computed from them.
  if (!aliquotasPisCofins) {
    for (const char* campo : {"VALOR_PIS_NFE", "VALOR_COFINS_NFE", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"})
      grava(campo, 0);
  }

  // Revenue nature, required by some PIS/COFINS situations.
  const bool naturezaObrigatoria = detalhe_.obrigaNaturezaReceitaNTributada(situacao_pis) == "O";
  Habilita(edtNaturezaReceita, naturezaObrigatoria);
  b_NaturezaReceita->Enabled = naturezaObrigatoria;
  // Identifier, code and description are cleared together, so no description remains without its
  // code. They become null rather than 0 or empty text.
  if (!naturezaObrigatoria) {
    for (const char* campo : {"ID_NATUREZA_RECEITA_PIS_COFINS", "CODIGO_NATUREZA_RECEITA", "DESCRICAO_NATUREZA_RECEITA_PC"})
      escreve(campo, Variant::Null());
  }

  // ICMS rate and reduction.
  const bool tributado = icms.codigoTipoTributacao == 1;
  if (tributado) {
    Habilita(DBEdit21, true);
    if (icms.codigoTipoReducao != 0) {
      Habilita(DBEdit30, true);
    } else {
      Habilita(DBEdit30, false);
      grava("ALIQUOTA_REDUCAO", 0);
      // The remembered rates are cleared along with the field. DBEdit30Exit then compares 0 with 0
      // and does not take this reset for a change made by the user.
      old_aliquota_desoneracao = 0;
      old_aliquota_reducao = 0;
    }
  } else {
    // Any type other than 1 loses rate, reduction and value. The calculation base is not among the
    // cleared fields.
    Habilita(DBEdit21, false);
    Habilita(DBEdit30, false);
    for (const char* campo : {"ALIQUOTA_ICMS_NFE", "ALIQUOTA_REDUCAO", "VALOR_ICMS_NFE"}) grava(campo, 0);
    old_aliquota_desoneracao = 0;
    old_aliquota_reducao = 0;
  }

  // ICMS ST with credit.
  TControl* const st[] = {DBRadioGroupModalidadeST, DBEdit40, DBEdit41, DBEdit42, DBEdit43, DBEdit44};
  // Without substitution the ST base is cleared along with the rates and values, and the method
  // ends here because the rest concerns ST items only.
  if (icms.substituicaoTributaria != 1) {
    for (TControl* controle : st) Habilita(controle, false);
    for (const char* campo :
         {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "ANULACAO_PROPORCIONAL"})
      grava(campo, 0);
    return;
  }
  // A missing ST modality starts from that of the item's own ICMS; one already chosen is not
  // overwritten.
  if (item().FieldByName("MODALIDADE_ICMS_ST").IsNull())
    escreve("MODALIDADE_ICMS_ST", item().FieldByName("MODALIDADE_ICMS").Value());
  if (tributado) {
    // DBEdit42 is missing from this list because the reduction type decides it separately just
    // below.
    for (TControl* controle : {static_cast<TControl*>(DBRadioGroupModalidadeST), static_cast<TControl*>(DBEdit40),
                               static_cast<TControl*>(DBEdit41), static_cast<TControl*>(DBEdit43),
                               static_cast<TControl*>(DBEdit44)})
      Habilita(controle, true);
    Habilita(DBEdit42, icms.codigoTipoReducao != 0);
    if (icms.codigoTipoReducao == 0) grava("ALIQUOTA_REDUCAO_ICMS_ST", 0);
  } else {
    // Substitution on an item whose own ICMS is not taxed: the ST controls are locked and the
    // amounts cleared, but BASE_CALCULO_ICMS_ST is kept, unlike in the case without substitution.
    for (TControl* controle : st) Habilita(controle, false);
    for (const char* campo : {"ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "ANULACAO_PROPORCIONAL"})
      grava(campo, 0);
  }
}

// --- ST groups ---

void TF_NotasFiscaisFaturamentoItensDetalhe::HabilitaEditsGrupo(TGroupBox* grupo, bool habilita) {
  // Only the data-bound edits change; labels and other kinds of control in the group keep their
  // state. That is why callers set cbFormato themselves.
  for (TControl* controle : grupo->ControlList())
    if (dynamic_cast<TDBEdit*>(controle) != nullptr) Habilita(controle, habilita);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::HabilitaGruposICMSST(const std::string& cst) {
  const Variant substituicao = BuscaValor("korva_fis.SITUACAO_TRIBUTARIA", "SUBSTITUICAO_TRIBUTARIA",
                                          "CODIGO_SITUACAO_TRIBUTARIA", "", Variant(Trim(cst)));
  // An unknown CST gives null and is treated as having no substitution, which locks the groups.
  const bool habilita = !VarIsNull(substituicao) && substituicao.AsDouble() == 1;
  HabilitaEditsGrupo(GroupBoxAproveitamento, habilita);
  HabilitaEditsGrupo(GroupBoxSemAproveitamento, habilita);
  cbFormato->Enabled = habilita;
}

// --- change of a CST ---

void TF_NotasFiscaisFaturamentoItensDetalhe::ValidaTrocaSituacaoMonofasica() {
  // A null message means that the change is allowed. The comparison is between the situation at
  // opening and the code now in the row.
  const char* mensagem = MensagemTrocaMonofasica(V_SituacaoTributariaIcmsOrigemMonofasica, CSTMonofasicoDaLinha());
  if (mensagem == nullptr) return;
  MessageDlg(mensagem, mtInformation, {mbOK});
  Foca(DBEdit47);
  // Abort raises, so DBEdit47Exit stops before it writes anything based on the refused code.
  Abort();
}

// The code held on entry is what DBEdit47Exit compares with to tell whether the CST changed.
void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit47Enter(TObject* /*Sender*/) {
  situacaoTributariaICMSAnterior = texto("SITUACAO_TRIBUTARIA_ICMS");
}

void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit47Exit(TObject* /*Sender*/) {
  // The guard comes first because everything below writes to the item.
  ValidaTrocaSituacaoMonofasica();
  const std::string cst = texto("SITUACAO_TRIBUTARIA_ICMS");
  const bool mudou = cst != situacaoTributariaICMSAnterior;
  if (mudou) {
    escreve("DESCRICAO_SITUACAO_TRIBUTARIA",
            BuscaValor("korva_fis.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria", "", Variant(cst)));
    const std::string pis = texto("SITUACAO_TRIBUTARIA_PIS");
    verifica_situacao(cst, texto("SITUACAO_TRIBUTARIA_IPI"), pis, pis);
    // This follows verifica_situacao because it computes base and ICMS from the tax type and the
    // reduction which that call has just set.
    DBEdit30Exit(DBEdit30);
  }
  // The ST groups are set even when the code did not change, so their state always matches the row
  // on leaving the field.
  if (cst.empty()) {
    HabilitaEditsGrupo(GroupBoxAproveitamento, false);
    HabilitaEditsGrupo(GroupBoxSemAproveitamento, false);
    cbFormato->Enabled = false;
  } else {
    HabilitaGruposICMSST(cst);
  }
  existeProduto(false);
  if (mudou) {
    CalculaDesoneracaoICMS();
    // Updating the remembered code makes a second exit harmless to the item's amounts. The search
    // button calls this handler directly, and the field is left again later without a new change.
    situacaoTributariaICMSAnterior = cst;
    if (CaminhoMonofasico()) {
      // The rule must be in the item before the calculation, which works on the item's fields.
      CarregaRegraMonofasica();
      CalculaICMSMonofasico();
    } else {
      // Leaving the monophasic path restores the base remembered at opening, clears the monophasic
      // amounts and the reduction reason, and locks the panel's edits while the exemption edits
      // open again.
      grava("BASE_CALCULO_ICMS", Old_BaseCalculoICMS);
      for (const char* campo : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET",
                                "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"})
        grava(campo, 0);
      grava("MOTREDADREM", 9);
      Habilita(edtAliquotaDesoneracao, true);
      Habilita(edtValorDesoneracao, true);
      for (TDBEdit* edit : {BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten, Edt_qBCMonoRet,
                            Edt_adRemICMSRet, Edt_vICMSMonoRet})
        Habilita(edit, false);
    }
  }
  // Captions come last so that they describe the code now in the row, also when the panel was not
  // refreshed above.
  LegendasICMS();
}

void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit29Enter(TObject* /*Sender*/) {
  situacaoTributariaPISCOFINSAnterior = texto("SITUACAO_TRIBUTARIA_PIS");
}

void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit29Exit(TObject* /*Sender*/) {
  const std::string pis = texto("SITUACAO_TRIBUTARIA_PIS");
  // An unchanged code ends here, so neither the lookup nor the rules run and the focus is not
  // moved.
  if (pis == situacaoTributariaPISCOFINSAnterior) return;
  escreve("DESCRICAO_SITUACAO_PIS", BuscaValor("korva_fis.Situacao_Tributaria_pis_cofins", "Descricao",
                                               "Codigo_Situacao_pis_cofins", "", Variant(pis)));
  // The ICMS code goes in unchanged, yet its rules are applied again together with those of
  // PIS/COFINS, because one method covers both.
  verifica_situacao(texto("SITUACAO_TRIBUTARIA_ICMS"), texto("SITUACAO_TRIBUTARIA_IPI"), pis, pis);
  Foca(DBEdit31);
}

// --- ICMS value, reduction and ST value ---

void TF_NotasFiscaisFaturamentoItensDetalhe::calculaICMS() {
  if (item().State() != data::dsEdit) return;
  // The full tax is stored first and then reduced by the deferred share: a base of 1000 at 18
  // percent gives 180, and a deferral of 50 percent leaves 90.
  grava("VALOR_ICMS_NFE", valor("BASE_CALCULO_ICMS") * valor("ALIQUOTA_ICMS_NFE") / 100);
  grava("VALOR_ICMS_NFE", valor("VALOR_ICMS_NFE") * (1 - valor("ICMS_DIFERIDO") / 100));
}

void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit21Exit(TObject* /*Sender*/) {
  // With a monophasic CST the edit holds a value per unit rather than a percentage, so the
  // percentage formula would give a wrong tax.
  if (CaminhoMonofasico())
    CalculaICMSMonofasico();
  else
    calculaICMS();
}

// The deferral changes the same ICMS value as the rate does, so both edits share one
// recalculation.
void TF_NotasFiscaisFaturamentoItensDetalhe::DBEditdiferidoExit(TObject* Sender) { DBEdit21Exit(Sender); }

void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit30Enter(TObject* /*Sender*/) {
  old_aliquota_reducao = Positivo(valor("ALIQUOTA_REDUCAO"));
}

void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit30Exit(TObject* /*Sender*/) {
  const double reducao = valor("ALIQUOTA_REDUCAO");
  // The monophasic path must return here; the calculation below would replace its base and value
  // with those of the percentage rule. It recalculates only when the reduction has changed.
  if (CaminhoMonofasico()) {
    if (reducao != old_aliquota_reducao) {
      CalculaICMSMonofasico();
      old_aliquota_reducao = Positivo(reducao);
    }
    return;
  }
  // The server computes the base and the ICMS of the reduced item from its goods value.
  const double quantidade = texto("TIPO_UNIDADE_MEDIDA") == "P" ? valor("PESO") : valor("QUANTIDADE");
  // The higher of the invoiced and the listed price is used: 10.00 against 12.00 gives 12.00, and
  // 5 units make goods worth 60.00. A null listed price reads as 0 and leaves the invoiced one.
  const double unitario = std::max(valor("VALOR_UNITARIO"), valor("VALOR_UNITARIO_PAUTA"));
  const data::Query& n = nota();
  // Reads the note's own fields with null as 0, as valor does for the item.
  const auto daNota = [&n](const char* campo) {
    const data::Field& field = n.FieldByName(campo);
    return field.IsNull() ? 0.0 : field.AsFloat();
  };
  // These locals are the working values of the call. Only base and valorIcms are written back to
  // the item, so nothing the call does to the rate, reduction, discount or expenses reaches the
  // row.
  double aliquota = valor("ALIQUOTA_ICMS_NFE");
  double reducaoIcms = reducao;
  double base = valor("BASE_CALCULO_ICMS");
  double desconto = valor("DESCONTO");
  double despesasItem = 0;
  double valorIcms = valor("VALOR_ICMS_NFE");
  // IPI enters the calculation only when AGREGAR_IPI_ICMS is 1; otherwise 0 is passed.
  detalhe_.CalculoIcms(daNota("DESCONTO"), quantidade * unitario, daNota("TOTAL_PRODUTOS"),
                       daNota("DESPESAS_ACESSORIAS"), valor("VALOR_FRETE"),
                       valor("AGREGAR_IPI_ICMS") == 1 ? valor("VALOR_IPI_NFE") : 0,
                       valor("CODIGO_TIPO_TRIBUTACAO_ICMS"), true, true, aliquota, reducaoIcms, base, desconto,
                       despesasItem, valorIcms);
  grava("BASE_CALCULO_ICMS", base);
  grava("VALOR_ICMS_NFE", valorIcms);
  // The exemption is recalculated after the new base and ICMS are in the item, and only when the
  // reduction itself changed, while the two values above are refreshed on each exit.
  if (reducao != old_aliquota_reducao) {
    CalculaDesoneracaoICMS();
    old_aliquota_reducao = Positivo(reducao);
  }
}

void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit41Exit(TObject* /*Sender*/) {
  const double aliquotaST = valor("ALIQUOTA_ICMS_ST");
  // With no ST rate the value already in VALOR_ICMS_ST is left alone.
  if (aliquotaST <= 0) return;
  // The own operation's ICMS at the rate the item was invoiced with, less its proportional
  // annulment.
  const double aliquota = valor("ALIQUOTA_ICMS");
  const double base = valor("BASE_CALCULO_ICMS");
  // An ST rate of 18 on 1500 gives 270. The own tax of 12 percent on 1000 is 120, and an annulment
  // of 10 percent lowers it to 108, so the ST value is 162.
  grava("VALOR_ICMS_ST", aliquotaST / 100 * valor("BASE_CALCULO_ICMS_ST") -
                             (aliquota / 100 * base - aliquota / 100 * base * valor("ANULACAO_PROPORCIONAL") / 100));
}

// --- PIS and COFINS ---

void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit31Exit(TObject* /*Sender*/) {
  // The base and the rate edits of each tax pass the same three fields, but to different helpers,
  // depending on which of the two was just left.
  ValorPelaBase(item(), "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE");
}

void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit32Exit(TObject* /*Sender*/) {
  ValorPelaAliquota(item(), "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE");
}

void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit6Exit(TObject* /*Sender*/) {
  ValorPelaBase(item(), "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE");
}

void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit35Exit(TObject* /*Sender*/) {
  ValorPelaAliquota(item(), "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE");
}

void TF_NotasFiscaisFaturamentoItensDetalhe::edtNaturezaReceitaExit(TObject* /*Sender*/) {
  BuscaNaturezaReceita(item());
}

// --- searches ---

void TF_NotasFiscaisFaturamentoItensDetalhe::b_SituacaoICMSClick(TObject* /*Sender*/) {
  // The focus enters the field before the new code is written, so that DBEdit47Enter can record
  // the old one; otherwise DBEdit47Exit would find no change.
  Foca(DBEdit47);
  const Variant codigo = F_PesquisaGlobal5->Open(kSqlPesquisaSituacaoICMS, 1, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  escreve("SITUACAO_TRIBUTARIA_ICMS", codigo);
  DBEdit47Exit(DBEdit47);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::b_SituacaoPISClick(TObject* /*Sender*/) {
  // Same order as in the ICMS search: DBEdit29Enter has to see the old code before it is replaced.
  Foca(DBEdit29);
  const Variant codigo = F_PesquisaGlobal5->Open(kSqlPesquisaSituacaoPisCofins, 2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  escreve("SITUACAO_TRIBUTARIA_PIS", codigo);
  DBEdit29Exit(DBEdit29);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::b_NaturezaReceitaClick(TObject* /*Sender*/) {
  Foca(edtNaturezaReceita);
  // The text, parameter, result column and search mode are set on the search form before each
  // opening, so a setting left by another search has no effect here.
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaNaturezaReceita);
  F_PesquisaGlobal->Query.ParamByName("codigo_situacao_pis_cofins").SetAsString(texto("SITUACAO_TRIBUTARIA_PIS"));
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const Variant codigo = F_PesquisaGlobal->Open();
  if (codigo.IsNull()) return;
  escreve("CODIGO_NATUREZA_RECEITA", codigo);
  // Runs the same lookup as a typed code, so a picked code is completed in the same way.
  edtNaturezaReceitaExit(edtNaturezaReceita);
}

}  // namespace korva::notes
