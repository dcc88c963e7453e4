// The manual-invoice item's tax-situation rules: what the four situation codes (ICMS, IPI, PIS
// and COFINS) open, close and clear, the entry of each code and of the CFOP with its check
// against the company's and the customer's states, the relief edits by company and the
// single-phase fuel edits by CST.
#include <initializer_list>

#include "frame/fiscal_helpers.h"
#include "frame/item_tax_formulas.h"
#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::invoicing {

namespace {

using sales::AbreConsulta;

// The attributes of a situation code; a code that is not registered has them all 0.
struct Situacao {
  // Value 1 means taxed (TipoTributado). Values 2 and 3 matter only for PIS and COFINS under
  // METODO_A, where they keep the calculation base.
  int tributacao = 0;
  // Tested against 0 only: any other value opens the base-reduction edits.
  int reducao = 0;
  int substituicao = 0;
  // Only 1 opens the deferral edit; DBEdit25Exit is where it is used.
  int diferimento = 0;
  // Filled for IPI, PIS and COFINS only. SituacaoICMS leaves it at 0.
  int aliquotaZero = 0;
  bool existe = false;
  std::string descricao;
};

int Inteiro(const data::Field& campo) { return campo.IsNull() ? 0 : campo.AsInteger(); }

// Copies the shared ICMS lookup into the same shape as the other codes, so that verifica_situacao
// can test all four alike.
Situacao SituacaoICMS(const std::string& cst) {
  const SituacaoTributariaICMS lida = LeSituacaoTributariaICMS(cst);
  Situacao s;
  s.existe = lida.existe;
  s.descricao = lida.descricao;
  s.tributacao = lida.codigoTipoTributacao;
  s.reducao = lida.codigoTipoReducao;
  s.substituicao = lida.substituicaoTributaria;
  s.diferimento = lida.diferimento;
  return s;
}

// Table and column names become part of the SQL text, so callers must pass fixed names; the code
// itself is bound as a parameter. Only rows with OPERACAO 'S' are considered. The description is
// not read here and stays empty.
Situacao SituacaoDoCodigo(const std::string& tabela, const std::string& coluna, const std::string& codigo) {
  const auto q = AbreConsulta("SELECT /*PRG# 4489*/ CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO FROM " + tabela +
                                  " WHERE " + coluna + " = :CODIGO AND OPERACAO = 'S'",
                              {{"CODIGO", Variant(codigo)}});
  Situacao s;
  // An unregistered code returns type 0, which TipoTributado rejects, so its edits end up closed
  // and its figures cleared.
  if (q->IsEmpty()) return s;
  s.existe = true;
  s.tributacao = Inteiro(q->FieldByName("CODIGO_TIPO_TRIBUTACAO"));
  s.aliquotaZero = Inteiro(q->FieldByName("TRIBUTADO_ALIQUOTA_ZERO"));
  return s;
}

// To open an edit is to enable it with the window colour, to close it to disable it with the
// inactive-border colour.
void Abre(std::initializer_list<TControl*> controles) {
  for (TControl* controle : controles) {
    controle->Enabled = true;
    controle->Color = clWindow;
  }
}

void Fecha(std::initializer_list<TControl*> controles) {
  for (TControl* controle : controles) {
    controle->Enabled = false;
    controle->Color = clInactiveBorder;
  }
}

// Changes the enabled state alone and leaves the colour as it is, which suits check boxes and
// buttons.
void Habilita(std::initializer_list<TControl*> controles, bool habilitado) {
  for (TControl* controle : controles) controle->Enabled = habilitado;
}

bool TipoTributado(int tipo) { return tipo == 1; }
bool OutroTipo(int tipo) { return tipo == 2 || tipo == 3; }

}  // namespace

// Reads the attributes of the four codes, then opens, closes and clears edits in numbered steps.
// The order is part of the result: several edits are touched more than once and the last call
// wins, as when step 8 reopens DBEdit6 after step 1 closed it. Clearing goes through grava, so
// this changes the row as well as the screen.
void TF_Nota_Avulsa_Detalhe_Item::verifica_situacao(const std::string& ICMS, const std::string& IPI,
                                                    const std::string& PIS, const std::string& COFINS) {
  const Situacao icms = SituacaoICMS(ICMS);
  const Situacao ipi = SituacaoDoCodigo("korva_fis.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI", IPI);
  const Situacao pis =
      SituacaoDoCodigo("korva_fis.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS", PIS);
  const Situacao cofins =
      SituacaoDoCodigo("korva_fis.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS", COFINS);
  // Kept in members because other handlers of the form need the current ICMS attributes without
  // another lookup.
  V_CodigoTipoReducao = icms.reducao;
  V_CodigoTipoTributacao = icms.tributacao;
  V_CodigoSituacaoTributaria = ICMS;
  const bool complementar = v_nota_complementar == 1;
  // An ICMS-transfer note with a rate keeps its rate and value whatever the situation.
  const bool transferenciaComAliquota = cabecalho_.NFE_transferencia_icms == 1 && valor("ICMS") > 0;
  // A base can only be released while the note is being typed, whatever the situation allows.
  const std::string situacaoNota = nota().FieldByName("SITUACAO").AsString();
  const bool emDigitacao = situacaoNota.empty() || situacaoNota == "D";
  // Both conditions must hold. On a note whose SITUACAO is neither empty nor "D", a box passed
  // with true still ends up disabled.
  const auto libera = [emDigitacao](std::initializer_list<TControl*> caixas, bool habilitada) {
    Habilita(caixas, habilitada && emDigitacao);
  };

  // 1-2. ICMS.
  if (TipoTributado(icms.tributacao)) {
    // A taxed code without reduction must not keep a percentage from the former code, so the field
    // is cleared. The remembered values are zeroed with it, or the exit of DBEdit10 would compare
    // against a stale figure.
    if (icms.reducao != 0) {
      Abre({DBEdit10, DBEdit30});
    } else {
      Fecha({DBEdit10, DBEdit30});
      grava("REDUCAO_BASE_ICMS", 0);
      old_aliquota_desoneracao = 0;
      old_reducao_base_icms = 0;
    }
    libera({chkLiberadaBaseICMS, chkLiberadaBaseICMS2}, true);
    Abre({DBEdit6, DBEdit21});
    if (complementar) Abre({DBEdit19, DBEdit20});
  } else {
    // An untaxed code closes rate, reduction and value edits and drops the manual-base mark. On a
    // complementary note the base edit DBEdit19 is opened all the same.
    Fecha({DBEdit10, DBEdit6, DBEdit20, DBEdit21, DBEdit30});
    libera({chkLiberadaBaseICMS, chkLiberadaBaseICMS2}, false);
    grava("BASE_ICMS_MANUAL", 0);
    if (complementar) Abre({DBEdit19});
    if (!transferenciaComAliquota) {
      // Skipped for a transfer note with a rate above 0, which would otherwise lose the very
      // figures it exists to carry.
      for (const char* campo : {"ICMS", "VALOR_ICMS_NFE", "REDUCAO_BASE_ICMS", "ALIQUOTA_ICMS_NFE"}) grava(campo, 0);
      old_aliquota_desoneracao = 0;
      old_reducao_base_icms = 0;
    }
  }

  // 3-4. Substitution.
  if (icms.substituicao == 1) {
    Q_ICMSST.Close();
    Q_ICMSST.Open();
    // These edits hold the retained-substitution figures and open for every code with
    // substitution. Whether the substitution's own rate and value also open depends on the ICMS
    // type, tested further down.
    Abre({cxBaseICMS, edtBaseC, edtAliquotaR, edtAliquotaP, edtValor, cxFormato, edtBaseCS, edtAliquotaRS, edtAliquotaS,
          edtValorS});
    // Without a positive substitution rate the whole group is reset, retained figures included. A
    // positive rate leaves what was typed or loaded untouched.
    if (valor("ALIQUOTA_ICMS_ST") <= 0)
      for (const char* campo : {"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_ICMS_ST_RETIDO",
                                "ALIQUOTA_RED_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
        grava(campo, 0);
    // The substitution modality group shows the ICMS one's choice through the field.
    if (item().FieldByName("MODALIDADE_ICMS_ST").IsNull())
      escreve("MODALIDADE_ICMS_ST", item().FieldByName("MODALIDADE_ICMS").Value());
    cxDBRadioGroup1->Enabled = true;
    // Substitution alone is not enough to type its rate: the code must be taxed as well. The
    // reduction edit DBEdit42 needs a reduction type on top of that.
    if (TipoTributado(icms.tributacao)) {
      if (icms.reducao != 0) {
        Abre({DBEdit42});
      } else {
        Fecha({DBEdit42});
        grava("REDUCAO_BASE_ICMS_ST", 0);
      }
      Abre({DBEdit22, DBEdit23, DBEdit41});
    } else {
      Fecha({DBEdit22, DBEdit23, DBEdit41, DBEdit42});
      for (const char* campo : {"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"}) grava(campo, 0);
    }
  } else {
    // Without substitution both groups close. BASE_CALCULO_ICMS_ST is cleared here too, while the
    // untaxed case above leaves it alone.
    cxDBRadioGroup1->Enabled = false;
    Fecha({DBEdit22, DBEdit23, DBEdit41, DBEdit42, cxBaseICMS, edtBaseC, edtAliquotaR, edtAliquotaP, edtValor,
           cxFormato, edtBaseCS, edtAliquotaRS, edtAliquotaS, edtValorS});
    for (const char* campo : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"})
      grava(campo, 0);
  }

  // 5. IPI.
  if (!TipoTributado(ipi.tributacao) || ipi.aliquotaZero == 1) {
    // A zero-rated code is handled like an untaxed one: taxed type 1 with TRIBUTADO_ALIQUOTA_ZERO
    // 1 still closes the edits and zeroes the four IPI fields. On a complementary note DBEdit37
    // stays open.
    Fecha({DBEdit1, DBEdit13, DBEdit38, DBEdit39});
    if (complementar) Abre({DBEdit37});
    for (const char* campo : {"IPI", "IPI_VALOR", "VALOR_IPI_NFE", "ALIQUOTA_IPI_NFE"}) grava(campo, 0);
    Sai(DBEdit1);
  } else {
    Abre({DBEdit1, DBEdit13, DBEdit38});
    if (complementar) Abre({DBEdit37, DBEdit39});
  }

  // 6. PIS and COFINS.
  const bool pisTributado = TipoTributado(pis.tributacao) && pis.aliquotaZero == 0;
  // Three cases follow. METODO_A opens or closes edits by the situation and clears figures;
  // another method on a complementary note opens them for typing; another method on an ordinary
  // note closes them.
  if (metodo_pis_cofins == "METODO_A") {
    // Starts as the COFINS type but may be replaced by the PIS type below, so the COFINS decision
    // must come after the PIS one.
    int tipoCofins = cofins.tributacao;
    if (pisTributado) {
      Abre({DBEdit32, DBEdit44});
      libera({chkLiberadaBasePIS, chkLiberadaBasePIS2}, true);
    } else {
      Fecha({DBEdit32, DBEdit44});
      grava("ALIQUOTA_PERCENTUAL_PIS", 0);
      grava("VALOR_PIS_NFE", 0);
      libera({chkLiberadaBasePIS, chkLiberadaBasePIS2}, false);
      // Types 2 and 3 keep the PIS base although rate and value are cleared. Otherwise the base
      // goes too, and the PIS type takes over for COFINS: PIS type 4 with COFINS type 1 makes
      // tipoCofins 4, so the COFINS edits close and the COFINS base is cleared as well.
      if (!OutroTipo(pis.tributacao)) {
        grava("BASE_CALCULO_PIS", 0);
        tipoCofins = pis.tributacao;
      }
    }
    if (TipoTributado(tipoCofins) && cofins.aliquotaZero == 0) {
      Abre({DBEdit35, DBEdit45});
      libera({chkLiberadaBaseCofins, chkLiberadaBaseCofins2}, true);
    } else {
      Fecha({DBEdit35, DBEdit45});
      grava("ALIQUOTA_PERCENTUAL_COFINS", 0);
      grava("VALOR_COFINS_NFE", 0);
      libera({chkLiberadaBaseCofins, chkLiberadaBaseCofins2}, false);
      if (!OutroTipo(tipoCofins)) grava("BASE_CALCULO_COFINS", 0);
    }
  } else if (complementar) {
    Habilita({b_situacao_pis}, true);
    Abre({DBEdit31, DBEdit29});
    libera({chkLiberadaBasePIS, chkLiberadaBasePIS2}, pisTributado);
    if (pis.aliquotaZero == 1) {
      Fecha({DBEdit32, DBEdit33});
      libera({chkLiberadaBasePIS}, false);
    } else {
      Abre({DBEdit32, DBEdit33});
      libera({chkLiberadaBasePIS}, true);
    }
    Habilita({b_situacao_cofins}, true);
    Abre({DBEdit34, DBEdit40});
    // The COFINS boxes follow the PIS situation, as the PIS/COFINS page shares one situation.
    libera({chkLiberadaBaseCofins, chkLiberadaBaseCofins2}, pisTributado);
    if (cofins.aliquotaZero == 1)
      Fecha({DBEdit35, DBEdit36});
    else
      Abre({DBEdit35, DBEdit36});
  } else {
    // The figures come from the PIS/COFINS parameters of the product entry.
    Habilita({SpeedButton7, b_situacao_pis, b_situacao_cofins}, false);
    // Nothing is cleared in this case: the edits become read-only and the row keeps its figures.
    Fecha({DBEdit43, DBEdit44, DBEdit45, DBEdit32, DBEdit29, DBEdit35, DBEdit40});
    libera({chkLiberadaBasePIS, chkLiberadaBasePIS2, chkLiberadaBaseCofins, chkLiberadaBaseCofins2}, pisTributado);
  }

  // 7. The IVA page.
  if (TipoTributado(icms.tributacao)) {
    Abre({edtAliquota});
    if (complementar) Abre({edtBaseCalculo, edtValorImposto});
  } else {
    Fecha({edtAliquota, edtValorImposto});
    if (complementar) Abre({edtBaseCalculo});
    if (!transferenciaComAliquota)
      for (const char* campo : {"ICMS", "VALOR_ICMS_NFE", "ALIQUOTA_ICMS_NFE"}) grava(campo, 0);
  }

  // 8. An ICMS transfer with CST 090 types its base, rate and value.
  if (ICMS == "090" && cabecalho_.NFE_transferencia_icms == 1) {
    Abre({DBEdit51, DBEdit6, DBEdit50});
    libera({chkLiberadaBaseICMS}, true);
    if (chkLiberadaBaseICMS->OnClick) chkLiberadaBaseICMS->OnClick(chkLiberadaBaseICMS);
  }

  // 9. Single-phase fuel taxation.
  V_CSTTributacaoMonofasica = CSTMonofasicoDaLinha();
  // Limited to product rows (TIPO "P"). The panel's visibility is tested after
  // ExibeTributacaoMonofasica has run, not before, so the calculation follows the panel's new
  // state.
  if (texto("TIPO") == "P" && V_CSTTributacaoMonofasica) {
    ExibeTributacaoMonofasica(ProdutoMonofasico());
    if (Pn_TributacaoMonofasica->Visible) CalculaICMSMonofasico();
  }
}

// Reads the flag from the company of the note and shows the relief labels and edits only when it
// is 1; null or empty counts as 0. The flag is also kept in V_exige_beneficio_fiscal_icms.
void TF_Nota_Avulsa_Detalhe_Item::ConfiguraCamposDesoneracao() {
  const Variant exige = BuscaValor("korva_fis.EMPRESA", "EXIGE_BENEFICIO_FISCAL_ICMS", "CODIGO_EMPRESA", "",
                                   nota().FieldByName("CODIGO_EMPRESA").Value());
  V_exige_beneficio_fiscal_icms = exige.IsNullOrEmpty() ? 0 : exige.AsInteger();
  const bool visivel = V_exige_beneficio_fiscal_icms == 1;
  for (TControl* controle : std::initializer_list<TControl*>{
           Label80DESON, Label81vlwd, DBEditaliqdeson, DBEditvldeson, lblAliquotaDesoneracao, edtAliquotaDesoneracao,
           lblPercentualDesoneracao, lblValorDesoneracao, edtValorDesoneracao, Label80})
    controle->Visible = visivel;
}

// The row's own code decides whether anything happens, while the argument decides which edits
// open. Closed edits get clMenu here, not the inactive-border colour that Fecha uses.
void TF_Nota_Avulsa_Detalhe_Item::HabilitaCamposMonofasicos(const std::string& cst) {
  if (!TributacaoMonofasica(texto("CODIGO_SITUACAO_TRIBUTARIA"))) return;
  // The code is compared as a number, so leading zeros do not matter: "061" becomes 61. Text that
  // is not a number becomes 0 and takes the general branch below.
  const int situacao = StrToIntDef(cst, 0);
  const auto habilita = [](TControl* controle, bool habilitado) {
    controle->Enabled = habilitado;
    controle->Color = habilitado ? clWindow : clMenu;
  };
  // For other codes the rate edit opens and the six retention edits close; reduction, deferral and
  // relief edits stay as they were.
  if (situacao != 2 && situacao != 15 && situacao != 53 && situacao != 61) {
    habilita(DBEdit6, true);
    for (TControl* edit : std::initializer_list<TControl*>{BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten,
                                                          Edt_qBCMonoRet, Edt_adRemICMSRet, Edt_vICMSMonoRet})
      habilita(edit, false);
    return;
  }
  // Only 61 closes the rate edit. For 2, 15 and 53 it keeps its state.
  if (situacao == 61) habilita(DBEdit6, false);
  habilita(DBEdit10, false);
  habilita(DBEdit4icmsdiferido, situacao == 53);
  habilita(DBEditaliqdeson, false);
  habilita(DBEditvldeson, false);
  // At most one of the two ad rem rates is open: 15 opens BEdt_adRemICMSReten, 61 opens
  // Edt_adRemICMSRet, 2 and 53 neither. Bases and values stay closed for all four.
  habilita(BEdt_adRemICMSReten, situacao == 15);
  habilita(Edt_adRemICMSRet, situacao == 61);
  for (TControl* edit :
       std::initializer_list<TControl*>{BEdt_qBCMonoReten, Edt_vICMSMonoReten, Edt_qBCMonoRet, Edt_vICMSMonoRet})
    habilita(edit, false);
}

// Remembers the code on entry so that the exit can tell a real change from merely passing through
// the edit.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit25Enter(TObject* /*Sender*/) {
  situacaoTributariaICMSAnterior = texto("CODIGO_SITUACAO_TRIBUTARIA");
}

// Works in two parts. Description, attributes, deferral and the situation check run on every exit;
// the benefit reduction, relief, single-phase figures and captions run only when the code differs
// from the one remembered on entry.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit25Exit(TObject* /*Sender*/) {
  const std::string cst = texto("CODIGO_SITUACAO_TRIBUTARIA");
  const Situacao situacao = SituacaoICMS(cst);
  escreve("DESCRICAO_SITUACAO_TRIBUTARIA", Variant(situacao.descricao));
  V_Diferimento = situacao.diferimento;
  V_CodigoTipoTributacao = situacao.tributacao;
  V_CodigoTipoReducao = situacao.reducao;
  V_CodigoSituacaoTributaria = cst;

  // The deferral fields are adjusted only while the ICMS tab is in front; from another page they
  // keep their values.
  if (PageControlImpostos->ActivePage() == Tab_ICMS) {
    if (V_Diferimento != 1) {
      grava("ICMS_DIFERIDO", 0);
      DBEdit4icmsdiferido->Enabled = false;
      DBEdit4icmsdiferido->Color = clMenu;
    } else {
      DBEdit4icmsdiferido->Enabled = true;
      DBEdit4icmsdiferido->Color = clWindow;
      // Defaults fill only zeros. With a default of 30, a deferral of 0 becomes 30, while a typed
      // 20 stays 20; the ICMS rate follows the same rule.
      if (valor("ICMS_DIFERIDO") == 0) grava("ICMS_DIFERIDO", vicmsDiferidoGrupoICMS);
      if (valor("ICMS") == 0) grava("ICMS", V_aliquota_ICMS);
    }
  }
  // Placed after the deferral defaults, so that a rate just filled in from V_aliquota_ICMS does
  // not survive on a transfer note.
  if (cabecalho_.NFE_transferencia_icms == 1) {
    grava("ICMS", 0);
    grava("VALOR_ICMS_NFE", 0);
  }
  VerificaSituacaoDaLinha();

  if (cst == situacaoTributariaICMSAnterior) return;
  // The benefit's reduction is offered only where none was typed and both reduction edits are
  // enabled. verifica_situacao enables them for a taxed code with a reduction, so the edits must
  // be up to date before this test. The write precedes the relief calculation, which depends on
  // the reduction.
  if (V_PossuiResolucaoSefaz_33 == 1 && valor("REDUCAO_BASE_ICMS") == 0 && V_ReducaoBeneficioFiscal > 0 &&
      DBEdit30->Enabled && DBEdit10->Enabled)
    grava("REDUCAO_BASE_ICMS", V_ReducaoBeneficioFiscal);
  CalculaDesoneracaoBeneficio();
  // Makes the new code the reference, so a second exit with the same code does not repeat the
  // work.
  situacaoTributariaICMSAnterior = cst;

  V_CSTTributacaoMonofasica = CSTMonofasicoDaLinha();
  // Service rows, and codes outside single-phase taxation, must not carry figures left by an
  // earlier fuel code.
  if (texto("TIPO") == "S" || !V_CSTTributacaoMonofasica) {
    for (const char* campo : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET",
                              "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA",
                              "PERCENTUAL_DESTINO"})
      grava(campo, 0);
    // This field is reset to 9, not to 0 like the others.
    grava("MOTREDADREM", 9);
    for (TControl* edit : std::initializer_list<TControl*>{BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten,
                                                          Edt_qBCMonoRet, Edt_adRemICMSRet, Edt_vICMSMonoRet}) {
      edit->Enabled = false;
      edit->Color = clMenu;
    }
  } else {
    CarregaTributacaoMonofasica();
    if (Pn_TributacaoMonofasica->Visible) CalculaICMSMonofasico();
  }
  // The same edits serve both kinds of taxation, so their captions switch with the code: a value
  // per unit has no "%" sign.
  Label11->Caption = V_CSTTributacaoMonofasica ? "Valor ad rem" : "Alíquota";
  Label12->Caption = V_CSTTributacaoMonofasica ? "" : "%";
  Label90->Caption = V_CSTTributacaoMonofasica ? "Base ICMS Monofásico" : "Base Cálculo";
  Label84->Caption = V_CSTTributacaoMonofasica ? "Valor ICMS" : "Valor Imposto";
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit18Exit(TObject* /*Sender*/) {
  escreve("DESCRICAO_SITUACAO_IPI",
          BuscaValor("korva_fis.situacao_tributaria_ipi", "Descricao", "codigo_situacao_ipi", "operacao = 'S'",
                     Variant(texto("SITUACAO_TRIBUTARIA_IPI"))));
  VerificaSituacaoDaLinha();
}

// One code serves both contributions here: a registered PIS code is copied to COFINS before the
// check runs. An empty code skips the lookup and the copy but still goes through the check.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit43Exit(TObject* /*Sender*/) {
  const std::string codigo = texto("SITUACAO_TRIBUTARIA_PIS");
  if (!codigo.empty()) {
    const auto situacao = AbreConsulta(
        "select /*PRG #1501*/ codigo_situacao_pis_cofins, descricao from korva_fis.situacao_tributaria_pis_cofins "
        "where codigo_situacao_pis_cofins = :codigo",
        {{"CODIGO", Variant(codigo)}});
    // Stops before anything is written, so the former description and COFINS code stay in the row.
    if (situacao->IsEmpty()) {
      MessageDlg("Situação Tributária não cadastrada!", mtError, {mbOK});
      DBEdit43->SetFocus();
      Abort();
    }
    escreve("DESCRICAO_SITUACAO_PIS", situacao->FieldByName("DESCRICAO").Value());
    escreve("SITUACAO_TRIBUTARIA_COFINS", Variant(codigo));
  }
  VerificaSituacaoDaLinha();
  // The focus moves on to the PIS rate only if the check has left that edit open.
  if (DBEdit44->Enabled && DBEdit44->CanFocus()) DBEdit44->SetFocus();
}

// Unlike DBEdit43Exit, this leaves the COFINS code alone; DBEdit40Exit handles that one
// separately.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit29Exit(TObject* /*Sender*/) {
  escreve("DESCRICAO_SITUACAO_PIS",
          BuscaValor("KORVA_FIS.Situacao_Tributaria_pis_cofins", "Descricao", "Codigo_Situacao_pis_cofins",
                     "operacao = 'S' ", Variant(texto("SITUACAO_TRIBUTARIA_PIS"))));
  VerificaSituacaoDaLinha();
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit40Exit(TObject* /*Sender*/) {
  escreve("DESCRICAO_SITUACAO_COFINS",
          BuscaValor("KORVA_FIS.Situacao_Tributaria_pis_cofins", "Descricao", "Codigo_Situacao_pis_cofins",
                     "operacao = 'S' ", Variant(texto("SITUACAO_TRIBUTARIA_COFINS"))));
  VerificaSituacaoDaLinha();
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit15Enter(TObject* /*Sender*/) { old_cfop = texto("CODIGO_NATUREZA_OPERACAO"); }

// The CFOP has an edit on each of two pages; the focus must go to the one the user can see.
TDBEdit* TF_Nota_Avulsa_Detalhe_Item::EditCFOP() const { return tsImpostos->TabVisible ? DBEdit15 : DBEdit46; }

// Never returns normally, because Abort leaves by exception. DBEdit15Exit relies on this: it reads
// the fields of natureza right after refusing an empty result.
void TF_Nota_Avulsa_Detalhe_Item::RecusaCFOP(const std::string& mensagem) {
  MessageDlg(mensagem, mtError, {mbOK});
  TDBEdit* edit = EditCFOP();
  if (edit->CanFocus()) edit->SetFocus();
  Abort();
}

// Reads the partner's state afresh for the current note and takes the company's from the list
// form's query. Either comes back empty when its query has no row, or when the company query is
// not open.
void TF_Nota_Avulsa_Detalhe_Item::UFsDaNota(std::string& empresa, std::string& parceiro) {
  data::Query& uf = cabecalho_.Q_UF;
  uf.Close();
  uf.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  uf.Open();
  data::Query& empresas = lista_.Q_Empresa;
  empresa = empresas.Active() && !empresas.IsEmpty() ? empresas.FieldByName("UF").AsString() : std::string();
  parceiro = uf.IsEmpty() ? std::string() : uf.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
}

// Checks that the CFOP exists and fits the two states, then writes its name in capitals. The check
// needs a row being edited and a filled code; the comparison with old_cfop at the end also runs
// without them.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit15Exit(TObject* /*Sender*/) {
  if (Editando() && !item().FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull()) {
    // The DIFAL tab follows the CFOP also when the entry stops on an error.
    try {
      std::string ufEmpresa, ufParceiro;
      UFsDaNota(ufEmpresa, ufParceiro);
      const auto natureza = AbreConsulta(
          "SELECT /*PRG# 4489*/ NOME, TIPO_NATUREZA FROM korva_mat.NATUREZA_OPERACAO "
          "WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO AND OPERACAO = 'S'",
          {{"CODIGO", item().FieldByName("CODIGO_NATUREZA_OPERACAO").Value()}});
      if (natureza->IsEmpty()) RecusaCFOP("Natureza de Operação inexistente !");
      if (cabecalho_.valida_cfop == 1) {
        const std::string tipo = natureza->FieldByName("TIPO_NATUREZA").AsString();
        // The three tests share out the cases: SP to SP needs "DE", SP to EX needs "EI", SP to RJ
        // needs "FE". The last test leaves out "EX", since a foreign partner also differs from the
        // company's state.
        if (ufEmpresa == ufParceiro && tipo != "DE")
          RecusaCFOP("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
        if (ufParceiro == "EX" && tipo != "EI")
          RecusaCFOP("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
        if (ufEmpresa != ufParceiro && tipo != "FE" && ufParceiro != "EX")
          RecusaCFOP("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
      }
      escreve("DESCRICAO_NATUREZA_OPERACAO", Variant(UpperCase(natureza->FieldByName("NOME").AsString())));
    } catch (...) {
      // The tab is updated here as well as after the block, and the exception is passed on so that
      // the exit still stops.
      HabilitaAbaDIFAL();
      throw;
    }
    HabilitaAbaDIFAL();
  }
  // Reached only when the CFOP was accepted, because a refusal has already left the method.
  if (texto("CODIGO_NATUREZA_OPERACAO") != old_cfop) parametros_pis_cofins_metodo_b();
}

// Edits on different pages that show the same field share one handler. This works because the
// handlers read the row's field by name and do not look at the sender.
void TF_Nota_Avulsa_Detalhe_Item::ligarSituacoes() {
  for (TDBEdit* cst : {DBEdit25, DBEdit47}) {
    cst->OnEnter = [this](TObject* sender) { DBEdit25Enter(sender); };
    cst->OnExit = [this](TObject* sender) { DBEdit25Exit(sender); };
  }
  for (TDBEdit* ipi : {DBEdit18, DBEdit48}) ipi->OnExit = [this](TObject* sender) { DBEdit18Exit(sender); };
  DBEdit43->OnExit = [this](TObject* sender) { DBEdit43Exit(sender); };
  DBEdit29->OnExit = [this](TObject* sender) { DBEdit29Exit(sender); };
  DBEdit40->OnExit = [this](TObject* sender) { DBEdit40Exit(sender); };
  DBEdit15->OnEnter = [this](TObject* sender) { DBEdit15Enter(sender); };
  for (TDBEdit* cfop : {DBEdit15, DBEdit46}) cfop->OnExit = [this](TObject* sender) { DBEdit15Exit(sender); };
}

}  // namespace korva::invoicing
