#include "integrations/postal_code/f_cep.h"

#include "frame/korva_lookups.h"
#include "integrations/postal_code/ws_cep.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/query.h"
#include "platform/ui/form_classes.h"

namespace korva::integrations {

namespace {

constexpr const char* kSqlInformacaoSessao =
    "SELECT 'SR:' || SYS_CONTEXT('USERENV', 'SERVER_HOST') || ' CL:' || SYS_CONTEXT('USERENV', 'HOST') || "
    "' DB:' || SYS_CONTEXT('USERENV', 'DB_NAME') || ' U:' || SYS_CONTEXT('USERENV', 'OS_USER') || "
    "' UC:' || SYS_CONTEXT('USERENV', 'SESSION_USER') INFO FROM DUAL";

// "NNNNNNNN" as "NNNNN-NNN".
std::string ComHifen(const std::string& cep) { return cep.size() > 5 ? cep.substr(0, 5) + "-" + cep.substr(5) : cep; }

TLabel* Rotulo(TForm& form, const char* nome, const char* texto) {
  TLabel* rotulo = form.Add<TLabel>(nome);
  rotulo->Caption = texto;
  return rotulo;
}

TEdit* CampoMaiusculo(TForm& form, const char* nome) {
  TEdit* campo = form.Add<TEdit>(nome);
  campo->CharCase = ecUpperCase;
  return campo;
}

}  // namespace

void InformacaoSessao(std::string& info) {
  data::Query consulta("Data_Base");
  consulta.SQL.SetText(kSqlInformacaoSessao);
  consulta.Open();
  info = consulta.IsEmpty() ? "" : consulta.FieldByName("INFO").AsString();
}

KORVA_REGISTER_FORM(TF_CEP);

TF_CEP::TF_CEP(TComponent* owner) : TForm(owner) {
  Caption = "Pesquisa CEP";
  Position = poScreenCenter;
  lblUf = Rotulo(*this, "lblUf", "UF");
  edtUf = CampoMaiusculo(*this, "edtUf");
  lblMunic = Rotulo(*this, "lblMunic", "Município");
  edtMunic = CampoMaiusculo(*this, "edtMunic");
  lblEnd = Rotulo(*this, "lblEnd", "Endereço");
  edtEnd = CampoMaiusculo(*this, "edtEnd");
  lblBairro = Rotulo(*this, "lblBairro", "Bairro");
  edtBairro = CampoMaiusculo(*this, "edtBairro");
  lblLimite = Rotulo(*this, "lblLimite", "Limitar ao máximo");
  spnLimite = Add<TCurrencyEdit>("spnLimite");
  spnLimite->DisplayFormat = "0";
  spnLimite->SetValue(30);
  lblResultados = Rotulo(*this, "lblResultados", "Resultados");

  mtCep.AddField("Cep", data::ftString, 20);
  mtCep.AddField("Endereco", data::ftString, 100);
  mtCep.AddField("Bairro", data::ftString, 100);
  mtCep.AddField("Municipio", data::ftString, 100);
  mtCep.AddField("Uf", data::ftString, 20);
  mtCep.CreateDataSet();
  dsCep.SetDataSet(&mtCep);
  grdCep = Add<TGridView>("grdCep");
  grdCep->SetDataSource(&dsCep);
  grdCep->Editable = false;
  const std::pair<const char*, const char*> colunas[] = {
      {"Cep", "CEP"}, {"Endereco", "Endereco"}, {"Bairro", "Bairro"}, {"Municipio", "Municipio"}, {"Uf", "UF"}};
  for (const auto& [campo, titulo] : colunas) {
    TGridColumn* coluna = Add<TGridColumn>(std::string("grdCep") + campo, grdCep);
    coluna->FieldName = campo;
    coluna->Caption = titulo;
    coluna->Editing = false;
  }
  grdCep->OnDblClick = [this](TObject*) { ModalResult = mrOk; };

  btnOK = Add<TButton>("btnOK");
  btnOK->Caption = "&OK";
  btnOK->ModalResult = mrOk;
  btnCancela = Add<TButton>("btnCancela");
  btnCancela->Caption = "&Cancela";
  btnCancela->ModalResult = mrCancel;
  btnLocalizar = Add<TButton>("btnLocalizar");
  btnLocalizar->Caption = "&Localizar";
  btnLocalizar->OnClick = [this](TObject* sender) { btnLocalizarClick(sender); };

  PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
  Localizar1 = Add<TMenuItem>("Localizar1", PopupMenu1);
  Localizar1->Caption = "&Localizar";
  Localizar1->ShortCut = TextToShortCut("F3");
  Localizar1->OnClick = [this](TObject* sender) { btnLocalizarClick(sender); };
  OK1 = Add<TMenuItem>("OK1", PopupMenu1);
  OK1->Caption = "OK";
  OK1->ShortCut = TextToShortCut("Enter");
  OK1->OnClick = [this](TObject*) { ModalResult = mrOk; };
  Cancela1 = Add<TMenuItem>("Cancela1", PopupMenu1);
  Cancela1->Caption = "Cancela";
  Cancela1->ShortCut = TextToShortCut("Esc");
  Cancela1->OnClick = [this](TObject*) { ModalResult = mrCancel; };
  PopupMenu = PopupMenu1;
}

void TF_CEP::Inicializa() { Dados = TDadosCEP(); }

int TF_CEP::Consulta(const std::string& pCEP) {
  if (pCEP.size() != 9 || pCEP[5] != '-') return -1;
  Inicializa();
  try {
    const std::string digitos = pCEP.substr(0, 5) + pCEP.substr(6);
    const std::unique_ptr<IZORCep> servico = GetIZORCep();
    std::string info;
    InformacaoSessao(info);
    const CepStructArray enderecos = servico->ConsultaCep(HashAutenticacaoCep(), digitos, info);
    if (enderecos.empty()) return -1;
    const CepStruct& endereco = enderecos.front();
    Dados.CodigoMunicipio = endereco.cod_munic;
    Dados.CEP = ComHifen(endereco.cep);
    Dados.Endereco = endereco.endereco;
    Dados.UF = endereco.uf;
    Dados.Municipio = endereco.nome_munic;
    Dados.Bairro = endereco.bairro;
    SincronizaTabelas();
    return 0;
  } catch (const std::exception&) {
    // The caller reports the service as failing; the address is not used.
    return 9;
  }
}

void TF_CEP::SincronizaTabelas() {
  data::Query cidade("Data_Base");
  cidade.SQL.SetText("SELECT id_cidade FROM korva_fin.cidade WHERE uf = :uf AND descricao = :descricao");
  cidade.ParamByName("uf").SetAsString(Dados.UF);
  cidade.ParamByName("descricao").SetAsString(Dados.Municipio);
  cidade.Open();
  if (!cidade.IsEmpty()) {
    Dados.IDCidade = cidade.FieldByName("id_cidade").AsFloat();
  } else {
    double ibge = 0;
    if (!TryStrToFloat(Dados.CodigoMunicipio, ibge))
      throw Exception("Código de município do CEP não numérico: " + Dados.CodigoMunicipio);
    Dados.IDCidade = ProximoValorSequencia("korva_fin.sq_cidade");
    data::Query insere("Data_Base");
    insere.SQL.SetText(
        "INSERT INTO korva_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) "
        "VALUES (:id_cidade, :codigo, :descricao, :uf, :codigo_municipio_ibge)");
    insere.ParamByName("id_cidade").SetAsFloat(Dados.IDCidade);
    insere.ParamByName("codigo").SetAsFloat(Dados.IDCidade);
    insere.ParamByName("descricao").SetAsString(Dados.Municipio);
    insere.ParamByName("uf").SetAsString(Dados.UF);
    insere.ParamByName("codigo_municipio_ibge").SetAsFloat(ibge);
    insere.ExecSQL();
  }
  data::Query cep("Data_Base");
  cep.SQL.SetText("SELECT 1 FROM korva_fin.cep WHERE cep = :cep");
  cep.ParamByName("cep").SetAsString(Dados.CEP);
  cep.Open();
  if (!cep.IsEmpty()) return;
  data::Query insere("Data_Base");
  insere.SQL.SetText(
      "INSERT INTO korva_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES (:cep, :logradouro, :codigo_cidade, "
      ":bairro)");
  insere.ParamByName("cep").SetAsString(Dados.CEP);
  insere.ParamByName("logradouro").SetAsString(Dados.Endereco);
  insere.ParamByName("codigo_cidade").SetAsFloat(Dados.IDCidade);
  insere.ParamByName("bairro").SetAsString(Dados.Bairro);
  insere.ExecSQL();
}

void TF_CEP::btnLocalizarClick(TObject* /*Sender*/) {
  const std::unique_ptr<IZORCep> servico = GetIZORCep();
  std::string info;
  InformacaoSessao(info);
  const CepStructArray enderecos =
      servico->ConsultaEndereco(HashAutenticacaoCep(), edtEnd->Text(), edtBairro->Text(), edtMunic->Text(),
                                edtUf->Text(), static_cast<int>(spnLimite->Value()), info);
  mtCep.EmptyDataSet();
  for (const CepStruct& endereco : enderecos) {
    mtCep.Append();
    mtCep.FieldByName("Cep").SetAsString(ComHifen(endereco.cep));
    mtCep.FieldByName("Endereco").SetAsString(endereco.endereco);
    mtCep.FieldByName("Bairro").SetAsString(endereco.bairro);
    mtCep.FieldByName("Municipio").SetAsString(endereco.nome_munic);
    mtCep.FieldByName("Uf").SetAsString(endereco.uf);
    mtCep.Post();
  }
  mtCep.First();
  grdCep->SetFocus();
}

int TF_CEP::Pesquisa() {
  if (ShowModal() != mrOk) return -2;
  return Consulta(mtCep.IsEmpty() ? "" : mtCep.FieldByName("Cep").AsString());
}

}  // namespace korva::integrations
