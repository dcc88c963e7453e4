#include "edoc/mdfe/mdfe_fixture.h"

#include "frame/korva_clausula_in.h"
#include "platform/base/datetime.h"
#include "server/fiscal/chave_acesso.h"

namespace korva::test {

// The managers of these tests carry the MDF-e page, as in the shipped libraries; the other
// manager tests of the program keep the bare manager.
MDFeFixture::MDFeFixture() {
  edoc::TGerenciadorMDFe::RegistraGerenciadorMDFe();
  form_ = CreateForm<edoc::TF_eDoc>();
  Execute("UPDATE korva_nfe.parametros SET identificacao_ambiente_nfe = 2");
  Execute("UPDATE korva_fis.empresa SET inscricao_estadual = '110042490114', endereco = 'Rua A', numero = '10', "
          "bairro = 'Centro', cep = '13000-000', fone = '1932320000'");
  Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (1, 'Campinas', 'SP', 3509502)");
  Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (2, 'Curitiba', 'PR', 4106902)");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, nome, ativa, cpf_cnpj) "
          "VALUES (600, 'Frigo Sul Distribuidora Ltda', 'Frigo Sul Distribuidora Ltda', 1, '98765432000110')");
  Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
          "VALUES (1, 600, 'FA', 'fiscal@frigosul.com.br')");
  // The driver of the load lists' trips, whom every manifest names.
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, nome, ativa, cpf_cnpj) "
          "VALUES (610, 'João Motorista', 'João Motorista', 1, '12345678909')");
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, nome, id_entidade) VALUES (61, 'João Motorista', 610)");
}

MDFeFixture::~MDFeFixture() { edoc::TGerenciadorMDFe::RetiraGerenciadorMDFe(); }

void MDFeFixture::NotaAutorizada(int id, int numero, int romaneio) {
  NotaRomaneio(id, romaneio, "A");
  Execute("UPDATE korva_nfe.nota_fiscal SET numero_documento = " + std::to_string(numero) + ", serie = 1, chave_acesso = '" +
          Chave(id, numero) + "', dest_municipio = 'Curitiba', dest_codigo_municipio = 4106902, dest_cep = '80020310', "
          "id_entidade_dest = 600 WHERE id_nota_fiscal = " + std::to_string(id));
  Execute("UPDATE korva_mat.nota_saida SET id_nota_fiscal = " + std::to_string(id) + ", nota_saida = " +
          std::to_string(numero) + ", valor_total = 100 * " + std::to_string(id) + ", peso_bruto = 500, situacao = 'I' "
          "WHERE sequencial_nota_saida = " + std::to_string(id));
  Execute("UPDATE korva_ven.romaneio SET placa_veiculo = 'ABC1D23', uf_placa = 'SP', numero_lacre = '000123', codigo_motorista = 61 "
          "WHERE sequencial_romaneio = " + std::to_string(romaneio));
}

int MDFeFixture::Manifesto(int romaneio) {
  Execute("BEGIN korva_fis.pkg_mdfe.faturar_mdfe_romaneio(" + std::to_string(romaneio) + ", 1); END;");
  return Scalar("SELECT id_mdfe FROM korva_fis.mdfe WHERE sequencial_romaneio = " + std::to_string(romaneio)).AsInteger();
}

int MDFeFixture::RomaneioComManifesto(int romaneio) {
  // Each load list's notes have numbers of their own: an NF-e number is given once.
  NotaAutorizada(romaneio * 10 + 1, romaneio * 100 + 1, romaneio);
  NotaAutorizada(romaneio * 10 + 2, romaneio * 100 + 2, romaneio);
  return Manifesto(romaneio);
}

std::string MDFeFixture::ChaveMDFe(int id, int numero, int forma) {
  const DateParts data = DecodeDate(DateOf(Now()));
  return server::MontaChaveAcesso({35, data.year, data.month, kCnpj, "58", 1, numero, forma, id});
}

void MDFeFixture::Listar(const std::vector<int>& manifestos) {
  LimpaClausulaIn(edoc::kClausulaMDFe);
  for (int id : manifestos) InsereClausulaIn(edoc::kClausulaMDFe, Variant(id));
}

void MDFeFixture::NaPaginaMDFe(const std::function<void(edoc::TF_eDoc&, edoc::TGerenciadorMDFe&)>& acao) {
  driver_.OnShowModal<edoc::TF_eDoc>([&](edoc::TF_eDoc& form) {
    acao(form, edoc::TGerenciadorMDFe::De(form));
    log_ = form.RichProgresso->Paragraphs();
    form.Close();
  });
  form_->gerenciarMDFe();
}

std::string MDFeFixture::SituacaoMDFe(int id) { return Coluna(id, "situacao_mdfe").AsString(); }

Variant MDFeFixture::Coluna(int id, const std::string& coluna) {
  return Scalar("SELECT " + coluna + " FROM korva_fis.mdfe WHERE id_mdfe = " + std::to_string(id));
}

std::vector<RecordedRequest> MDFeFixture::Pedidos(const std::string& caminho) const {
  std::vector<RecordedRequest> pedidos;
  for (const RecordedRequest& pedido : service_.Requests())
    if (pedido.path == caminho) pedidos.push_back(pedido);
  return pedidos;
}

bool MDFeFixture::NoLog(const std::string& trecho) const {
  for (const std::string& linha : log_)
    if (linha.find(trecho) != std::string::npos) return true;
  return false;
}

}  // namespace korva::test
