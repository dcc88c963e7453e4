#pragma once
// A new re-invoice order of an occurrence bulletin, as the ERP's bulletin screen asks for one: the
// host lists the bulletin (id_boletim_ocorrencia_dev) in IN-list kClausulaBoletimRefaturamento of
// its session and calls the library. The order list serves that bulletin's re-invoicing (origin
// 'BO') without being shown, and the order detail opens on a new order of the bulletin's client;
// its "Inclui Produto do Boletim de Ocorrência" takes the bulletin's returned products.
namespace korva::sales {

constexpr int kClausulaBoletimRefaturamento = 21;

void AbreNovoPedidoRefaturamento();

}  // namespace korva::sales
