/*
 * Compares the net weight from the scale with the gross weight shipped and lets an authorised user
 * release the divergence. The figures come from the queries of the screen behind F_Faturamento,
 * which have to be open when the form is shown; two of them are closed along with the form. The
 * release runs through a login, a check of that user's right and the justification dialog, and
 * mrOk from the last one becomes this form's own result.
 */
#include "invoicing/faturamento/f_verifica_peso.h"

#include "frame/dialogs/supervisor_login.h"
#include "frame/dialogs/verifica_senha.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/f_pesagem_justificativa.h"
#include "platform/base/format.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

TF_VerificaPeso* F_VerificaPeso = nullptr;

namespace {

struct Valor {
  const char* rotulo;
  const char* campo;
};

// A group of captions over values of one of the screen's weighing data sets.
TGroupBox* Grupo(TF_VerificaPeso& form, const std::string& name, const std::string& caption,
                 data::DataSource* fonte, std::initializer_list<Valor> valores) {
  TGroupBox* grupo = form.Add<TGroupBox>(name);
  grupo->Caption = caption;
  for (const Valor& valor : valores) {
    // The group name is part of each component name because groups share fields: ROMANEIO gives
    // gbRomaneio_ROMANEIO in one and gbRomaneiosPesagem_ROMANEIO in another.
    form.Add<TLabel>(name + "_lbl" + valor.campo, grupo)->Caption = valor.rotulo;
    TDBText* texto = form.Add<TDBText>(name + "_" + valor.campo, grupo);
    texto->SetDataSource(fonte);
    texto->SetDataField(valor.campo);
  }
  return grupo;
}

constexpr const char* kMensagemLimite = "\"Diferença de peso maior que o limite permitido\"";

}  // namespace

KORVA_REGISTER_FORM(TF_VerificaPeso);

TF_VerificaPeso::TF_VerificaPeso(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Verificação de Pesos";
  btnLiberarDivergencia = Add<TButton>("btnLiberarDivergencia");
  btnLiberarDivergencia->Caption = "Liberar Divergência";
  btnLiberarDivergencia->OnClick = [this](TObject* sender) { btnLiberarDivergenciaClick(sender); };

  // The form can be built without the invoicing screen, its groups then having no data source, but
  // showing it or releasing a divergence needs the screen.
  data::DataSource* pesagem = F_Faturamento != nullptr ? &F_Faturamento->DsPesagem : nullptr;
  data::DataSource* romaneios = F_Faturamento != nullptr ? &F_Faturamento->DsPesoRomaneios : nullptr;
  gbPesagem = Grupo(*this, "gbPesagem", "Pesagem", pesagem,
                    {{"Pesagem", "PESAGEM"},
                     {"Peso Líquido", "PESO_LIQUIDO_PESAGEM"},
                     {"Tara", "TARA_PESAGEM"},
                     {"Peso Bruto", "PESO_BRUTO_PESAGEM"}});
  // This group reads the weighing's data source as well, because the figures of the load list to
  // be invoiced are fields of that same data set; the totals of the next group come from the other
  // source.
  gbRomaneio = Grupo(*this, "gbRomaneio", "Romaneio a Faturar", pesagem,
                     {{"Romaneio", "ROMANEIO"},
                      {"Peso Ganchos", "QUANTIDADE_GANCHO"},
                      {"Peso Pallet", "QUANTIDADE_PALLET"},
                      {"Peso Líquido", "PESO_LIQUIDO_ROMANEIO"},
                      {"Qtde. Caixas", "QTDE_CAIXAS_ROMANEIO"},
                      {"Peso Bruto", "PESO_BRUTO_ROMANEIO"}});
  gbRomaneiosPesagem = Grupo(*this, "gbRomaneiosPesagem", "Romaneios da Mesma Pesagem", romaneios,
                             {{"Peso Ganchos", "PESO_TOTAL_GANCHO"},
                              {"Peso Pallet", "PESO_TOTAL_PALLET"},
                              {"Peso Líquido", "QUANTIDADE_PESO"},
                              {"Qtde. Caixas", "QUANTIDADE_EXPEDIDO"},
                              {"Peso Bruto", "PESO_TOTAL_EXPEDIDO"},
                              {"Romaneios", "ROMANEIO"}});
  gbDiferenca = Add<TGroupBox>("gbDiferenca");
  gbDiferenca->Caption = "Diferença";
  Add<TLabel>("lblDiferencaFormula", gbDiferenca)->Caption = "(Peso Líquido da Pesagem - Peso Bruto dos Romaneios)";
  lbl_dif_peso_bruto = Add<TLabel>("lbl_dif_peso_bruto", gbDiferenca);
  gbDiferencaLocalEmbarque = Grupo(*this, "gbDiferencaLocalEmbarque", "Diferença", pesagem,
                                   {{"Caixaria", "DIFERENCA_PESO_CAIXARIA"},
                                    {"Tendal", "DIFERENCA_PESO_TENDAL"},
                                    {"Total", "DIFERENCA_PESO"}});
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

void TF_VerificaPeso::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  TF_Faturamento& tela = *F_Faturamento;
  // Positive when the scale shows more than was shipped: 12000 net against 11950.5 gross gives
  // 49.5. The value is kept in a member because the release passes it on.
  diferenca = tela.Q_Pesagem.FieldByName("PESO_LIQUIDO_PESAGEM").AsFloat() -
              tela.Q_PesoRomaneios.FieldByName("PESO_TOTAL_EXPEDIDO").AsFloat();
  lbl_dif_peso_bruto->Caption = FormatFloat("###,###,##0.000", diferenca);
  const bool localEmbarque = tela.Q_Pesagem.FieldByName("PESAGEM_LOCAL_EMBARQUE").AsInteger() == 1;
  TGroupBox* oculto = localEmbarque ? gbDiferenca : gbDiferencaLocalEmbarque;
  gbDiferenca->Visible = !localEmbarque;
  gbDiferencaLocalEmbarque->Visible = localEmbarque;
  // Only one of the two difference groups is shown, and the form gives up the height of the hidden
  // one.
  Height -= oculto->Height;
}

void TF_VerificaPeso::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
  if (F_Faturamento == nullptr) return;
  // The queries belong to the screen but are closed here, so their fields have to be read before
  // the form closes.
  F_Faturamento->Q_Pesagem.Close();
  F_Faturamento->Q_PesoRomaneios.Close();
}

void TF_VerificaPeso::btnLiberarDivergenciaClick(TObject* /*Sender*/) {
  TF_Faturamento& tela = *F_Faturamento;
  F_Verifica_Senha = CreateOwned<TF_Verifica_Senha>(*this);
  Owned<TF_Verifica_Senha> login(F_Verifica_Senha);
  login->ShowModal();
  // The global pointer is set just while the dialog runs; login keeps the object until the method
  // ends, so the user name can still be read below.
  F_Verifica_Senha = nullptr;
  if (!login->Conectou) return;
  const std::string usuario = login->Usuario->Text();
  // The right is looked up for the user entered in the login dialog, and the same name is later
  // stored with the release.
  if (!DireitoFuncionario("SELECT /*PRG# 4405*/ LIBERA_CARREGAMENTO_DIVERGENTE", "  FROM korva_rh.FUNCIONARIO",
                          usuario)) {
    MessageDlg("Usuário sem permissão para Liberar Divergência de Peso!", mtWarning, {mbOK});
    return;
  }

  const Variant idPesagem = tela.Q_Pesagem.FieldByName("ID_PESAGEM").AsVariant();
  // Each query is closed before its parameter is set so that it opens again with the rows of this
  // weighing.
  tela.Q_PesoRomaneios.Close();
  tela.Q_PesoRomaneios.ParamByName("ID_PESAGEM").SetValue(idPesagem);
  tela.Q_PesoRomaneios.Open();
  tela.Q_PesoTipoFrota.Close();
  tela.Q_PesoTipoFrota.ParamByName("ID_PESAGEM").SetValue(idPesagem);
  tela.Q_PesoTipoFrota.Open();

  Owned<TF_PesagemJustificativaDivergenciaCarregamento> justificativa(
      CreateOwned<TF_PesagemJustificativaDivergenciaCarregamento>(*this));
  TDadosJustificativa& dados = justificativa->dadosJustificativa;
  dados.codigoEmpresa = tela.Q_Romaneio.FieldByName("CODIGO_EMPRESA").AsFloat();
  dados.tipo = 'P';
  dados.idPesagem = idPesagem.AsDouble();
  dados.pesagem1 = tela.Q_Pesagem.FieldByName("PESO_LIQUIDO_PESAGEM").AsFloat();
  dados.pesagem2 = tela.Q_PesoRomaneios.FieldByName("PESO_TOTAL_EXPEDIDO").AsFloat();
  dados.diferenca = diferenca;
  dados.romaneio = tela.Q_PesoRomaneios.FieldByName("ROMANEIO").AsString();
  // A row for the fleet type decides both limits, and the general parameters count only when there
  // is none; the two sources are not mixed field by field. Nothing here compares the difference
  // with the limits, which the dialog just displays.
  if (!tela.Q_PesoTipoFrota.IsEmpty()) {
    dados.limiteMaior = tela.Q_PesoTipoFrota.FieldByName("PESO_MAXIMO_FROTA_BALANCAO").AsFloat();
    dados.limiteMenor = tela.Q_PesoTipoFrota.FieldByName("PESO_MINIMO_FROTA_BALANCAO").AsFloat();
  } else {
    dados.limiteMaior = tela.Q_Parametros.FieldByName("PESO_MAXIMO_BALANCAO").AsFloat();
    dados.limiteMenor = tela.Q_Parametros.FieldByName("PESO_MINIMO_BALANCAO").AsFloat();
  }
  dados.strMensagem = kMensagemLimite;
  dados.usuario = usuario;
  if (justificativa->ShowModal() == mrOk) ModalResult = mrOk;
}

}  // namespace korva::invoicing
